#pragma once
// Offers to raise a level's result to three stars through a rewarded advertisement, then
// hands over to the win popup.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "ui/Popups/WinPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAdsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IUIManager;
class CollectAllStarsPopupComponent;

class CollectAllStarsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/CollectAllStarsPopup";

  static constexpr float kTitleDuration = 1.f;
  static constexpr float kStarSpringDuration = 1.f;
  static constexpr float kStarInterval = 0.5f;
  static constexpr float kButtonsDelay = 1.2f;
  static constexpr float kButtonsDuration = 1.f;
  static constexpr float kRewardTimeBeforeClose = 10.f;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  // Pauses the game and shows the stars earned, then the two buttons.
  void Show() override;
  // Keeps the WinPopupInfo carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override;
  void SetMainPriority() override;

  // The rewarded video, then three stars and the win popup.
  void OnBtnAllStarsListener();
  void OnAdsWasShown();
  // The win popup with the result as it was.
  void OnBtnClosePopupListener();
  void SetStarsToDefault();

  std::string_view ScreenName() const override { return "CollectAllStarsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;
  CollectAllStarsPopupComponent* PageComponent() const { return _pageComponent; }

 private:
  Engine::Routine PageAnimation();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  CollectAllStarsPopupComponent* _pageComponent = nullptr;
  WinPopup::WinPopupInfo _popupInfo{};
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
