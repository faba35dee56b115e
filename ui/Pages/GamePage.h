#pragma once
// The page shown while a level is played: moves left, the extra-move and hint stocks, the star
// timers, and the settings, restart, extra-move and hint buttons. It owns no rules: it hands
// the buttons to the controllers and redraws its counters when they report a change.

#include <string_view>

#include "core/Contracts/Enumerators.h"
#include "core/Contracts/IUIElement.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Tovik::Tutorial {
class ITutorialManager;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class ILocalizationManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class GameController;
class CurrentMoveController;
class HintController;
class GamePageComponent;
class UiAnim;

class GamePage : public IUIElement, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/GamePage";

  // The old moves-left number fades out while the new one springs up after a short pause.
  static constexpr float kLastStepFadeDuration = 0.75f;
  static constexpr float kCurrentStepDelay = 0.25f;
  static constexpr float kCurrentStepSpringDuration = 1.f;
  // A stock counter shrinks away, changes number out of sight and springs back.
  static constexpr float kCountShrinkDuration = 0.5f;
  static constexpr float kCountHiddenWait = 0.7f;
  static constexpr float kCountSpringDuration = 1.f;
  static constexpr float kInterstitialTimeBeforeClose = 5.f;
  // The level label: this term, then the level's number counted from 1 ("LEVEL 12").
  static constexpr const char* kLevelTerm = "Game/Level";

  void Init() override;
  void AfterInit() override;
  void Show() override;
  void Hide() override;
  void Dispose() override;

  Tovik::Pigmora::GamePageComponent* GamePageComponent() const { return _gamePageComponent; }

  // Buttons.
  void OnSettingsBtnClickListener();
  void OnBtnRestartClickListener();
  void OnBtnRestartAdsShownAction();
  void OnExtraMoveClickListener();
  void OnHintBtnClickListener();
  // Disables the hint button (nothing in the game calls it).
  void BtnHintClickListener();

  // Reports of the controllers and the popups over the page.
  void CurrentMoveController_OnUpdateStepForLevel(int currentStep, int lastStep, bool isOnStartGame);
  void CurrentMoveController_OnUpdateGetMoreSteps(int amountAdditionalStepsLeft, bool isAnimate);
  void HintController_OnHintCountChanged(int additionalHintsLeft, bool isAnimate);
  void CurrentMoveController_OnMovesEnd(bool isMovesEnd);
  void GameController_OnStartLevel();
  void OnOtherPopupsClosed();
  // The page's texts follow the language through their own LocalizedText components.
  // The level label follows the language.
  void LanguageWasChangedEventHandler(Enumerators::Language) { ShowLevelNumber(); }
  void UpdateLocalization() {}

  // Settings, restart and extra moves follow `isEnabled`; the hint button too, except while a
  // hint is asked for, when it stays off.
  void SetButtonsEnable(bool isEnabled);

  std::string_view ScreenName() const override { return "GamePage"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  Engine::Routine ChangeStepNumbers();
  Engine::Routine TextCountAnimation(Engine::UI::Text* txtCount, int countNum);
  void ShowStockCount(Engine::UI::Text* txtCount, int countNum, bool isAnimate);
  void PlayClickSound();
  void RestartScaleIn();
  bool IsBaseTutorialActive() const;
  // "LEVEL 12" under the page, in the language in force.
  void ShowLevelNumber();

  Engine::SceneObject* _selfPage = nullptr;
  IUIManager* _uiManager = nullptr;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Tutorial::ITutorialManager* _tutorialManager = nullptr;
  Tovik::Pigmora::GamePageComponent* _gamePageComponent = nullptr;
  UiAnim* _uiAnim = nullptr;
  // The move-counter animations; earlier ones are left to finish.
  Engine::SubscriptionSet disposables;
  // The one stock-counter animation, shared by both counters.
  Engine::SubscriptionSet txtDisposables;
  // The counter the running stock animation belongs to; null when none runs.
  Engine::UI::Text* _animatedCount = nullptr;
  int _currentStep = 0;

  // Taken in AfterInit, when the game service's controllers exist.
  GameController* _gameController = nullptr;
  CurrentMoveController* _currentMoveController = nullptr;
  HintController* _hintController = nullptr;
  // What the page subscribed to, ended with it.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
