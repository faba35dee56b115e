#pragma once
// The popup after a win: records the result, shows the stars earned one by one and offers the
// next level, a replay, the level choice and the main menu.

#include <any>
#include <string_view>
#include <vector>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "engine/tween/TweenHandle.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class WinPopupComponent;
class UiAnim;

class WinPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/WinPopup";

  // Each star earned springs in with its light, a second long; the next follows half a
  // second later; the light then turns once every few seconds for as long as the popup shows.
  static constexpr float kStarSpringDuration = 1.f;
  static constexpr float kStarInterval = 0.5f;
  static constexpr float kLightTurnDuration = 3.f;
  static constexpr float kInterstitialTimeBeforeClose = 5.f;

  // The result of a level: stars earned (1 to 3) and the level's number (from 0).
  struct WinPopupInfo {
    int starsWinCount = 0;
    int currentLevel = 0;
  };

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override;
  // Pauses the game, records the result of the kept WinPopupInfo and shows its stars.
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, shows the level and the star total before the
  // result is recorded, then shows.
  void Show(std::any data) override;
  // Also stops the star routine and the lights' turns, so showings never pile up spins.
  void Hide() override;
  void Dispose() override;
  void SetMainPriority() override;

  // The level's stars (the better result is kept), then the next level of the same pack opens.
  void SaveStarsData();
  // Every star and light out of sight.
  void SetStarsToDefault();
  void LocalPlayer_OnStarsCountChanged(int numberStars);

  void OnBtnNextLevelClickListener();
  void NextLevelAction();
  void OnBtnRestartClickListener();
  void RestartClickListener();
  void OnBtnLevelChooselClickListener();
  void BtnLevelChooseAction();
  void OnBtMenuClickListener();
  void OnBtnNoAdslClickListener();

  std::string_view ScreenName() const override { return "WinPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;
  WinPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  Engine::Routine StarsShow();
  // Ends the star routine and the lights' turns, lights back upright.
  void StopStars();
  void PlayClickSound();
  // The action behind the interstitial advertisement.
  void ShowInterstitial(void (WinPopup::*action)());

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  WinPopupComponent* _pageComponent = nullptr;
  WinPopupInfo _popupInfo{};
  Engine::SubscriptionSet _disposables;
  UiAnim* _uiAnim = nullptr;
  // The endless turns of the lights of this showing.
  std::vector<Engine::TweenHandle> _lightSpins;
};

}  // namespace Tovik::Pigmora
