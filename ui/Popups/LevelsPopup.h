#pragma once
// The levels of one pack as a grid of buttons over the level-pack page (the buttons join
// group 2 of its ScaleUiAnim).

#include <any>
#include <string_view>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "ui/Popups/LevelsPopupStruct.h"
#include "ui/Screens/IScreen.h"

namespace Engine {
class SceneObject;
}

namespace Tovik::Pigmora {

class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IPlayerManager;
class ISoundManager;
class IUIManager;
class LevelsPopupComponent;
class ScaleUiAnim;

class LevelsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelsPopup";

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  // Keeps the LevelsPopupStruct carried in `data`, then shows.
  void Show(std::any data) override;
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  std::string_view ScreenName() const override { return "LevelsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;
  ScaleUiAnim* UiAnim() const { return _uiAnim; }

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  LevelsPopupComponent* _pageComponent = nullptr;
  LevelsPopupStruct _levelsPopupStruct{};
  ScaleUiAnim* _uiAnim = nullptr;
};

}  // namespace Tovik::Pigmora
