#pragma once
// The popup after a loss: shows "TRY AGAIN" for a moment and restarts the level by itself.

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IUIManager;
class GameOverPopupComponent;

class GameOverPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/GameOverPopup";

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // `data` is not used.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "GameOverPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  GameOverPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
