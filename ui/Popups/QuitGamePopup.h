#pragma once
// Asks whether to leave the app (the back key on the main menu). While it shows, the game
// is paused; "no" restores whatever running state the game had.

#include <any>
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
class QuitGamePopupComponent;

class QuitGamePopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/QuitGamePopup";

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "QuitGamePopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  void OnBtnNoClickListener();
  void OnBtnYesClickListener();
  void PlayClickSound();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  QuitGamePopupComponent* _pageComponent = nullptr;
  bool _isGameRunning = false;
};

}  // namespace Tovik::Pigmora
