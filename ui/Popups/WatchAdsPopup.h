#pragma once
// Offers to watch an advertisement: two description texts, a close button and a watch button
// that runs the record's continuation once. A swipe in progress is dropped and the game is
// paused while it shows.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IAppStateManager;
class IUIManager;
class IGameManager;
class ISoundManager;
class WatchAdsPopupComponent;

class WatchAdsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/WatchAdsPopup";

  // What the popup is drawn with.
  struct PopupInfo {
    std::function<void()> actionBtnWatch;
    std::string txtDesxription1;
    std::string txtDesxription2;
  };

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the PopupInfo carried in `data`, fills the texts and pauses the game, then shows.
  void Show(std::any data) override;
  // Gives the game back the running state it had when the popup was drawn.
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "WatchAdsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  void OnBtnClosePopupClickListener();
  void OnBtnWatchAdsClickListener();
  void PlayClickSound();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  WatchAdsPopupComponent* _pageComponent = nullptr;
  PopupInfo _popupInfo;
  bool _isGameRunning = false;
};

}  // namespace Tovik::Pigmora
