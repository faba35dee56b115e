#pragma once
// A test advertisement: shows the record's title and a clock that empties over the record's
// time, then offers the close button; closing runs the ad's continuation once. The game is
// paused while it shows.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "core/Contracts/PopupInfo.h"
#include "engine/runtime/Subscription.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IAppStateManager;
class IUIManager;
class IGameManager;
class AdsTestPopupComponent;

class AdsTestPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/AdsTestPopup";
  // The advertising request record the ads service holds.
  using PopupInfo = Tovik::Pigmora::PopupInfo;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the PopupInfo carried in `data` and starts the countdown, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override;
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "AdsTestPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  void OnUpdate();
  void OnBtnClosePopupClickListener();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  AdsTestPopupComponent* _pageComponent = nullptr;
  float _timer = 0;
  bool _isStartTimer = false;
  Engine::SubscriptionSet _disposables;
  PopupInfo _popupInfo;
  bool _isGameWasRunning = false;
};

}  // namespace Tovik::Pigmora
