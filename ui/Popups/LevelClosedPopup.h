#pragma once
// Tells that a level is still locked, and which level to finish first.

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
class ISoundManager;
class IUIManager;
class LevelClosedPopupComponent;

class LevelClosedPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelClosedPopup";

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Shows the int carried in `data`: the tapped level's number counted from 0, which is the
  // on-screen number of the level before it, the one to finish first.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "LevelClosedPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;

 private:
  void OnBtnClosePopupClickListener();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  LevelClosedPopupComponent* _pageComponent = nullptr;
};

}  // namespace Tovik::Pigmora
