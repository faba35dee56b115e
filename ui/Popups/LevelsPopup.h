#pragma once
// The levels of one pack as a grid of buttons over the level-pack page. Every level of every
// pack gets its button once, at start-up, under one parent in ascending level order; each
// opening shows only the chosen pack's buttons (they join group 2 of the ScaleUiAnim).

#include <any>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "ui/Automation/ItemRegistration.h"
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
class LevelPackPage;
class LevelsInPack;
class LevelsPopupComponent;
class ScaleUiAnim;

class LevelsPopup : public IUIPopup, public IScreen {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelsPopup";

  LevelsPopup();
  ~LevelsPopup() override;

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

  Engine::SceneObject* Self() const override { return _selfPage; }
  // Places the popup and makes the buttons of every catalogue level (Engine::AssetError when
  // the catalogue or the button template is missing).
  void Init() override;
  void AfterInit() override;
  // Scrolls to the top and shows the kept pack's buttons.
  void Show() override;
  // Keeps the LevelsPopupStruct carried in `data`, then shows.
  void Show(std::any data) override;
  // Also scrolls the level-pack page's list back to its start.
  void Hide() override;
  void Dispose() override {}
  void SetMainPriority() override;

  void CreateLevels();
  void PopupOpen();

  std::string_view ScreenName() const override { return "LevelsPopup"; }
  Engine::SceneObject* ScreenObject() const override { return _selfPage; }
  const ViewHolder* ScreenView() const override;
  ScaleUiAnim* UiAnim() const { return _uiAnim; }
  // Every level button, ascending by level number.
  const std::vector<std::unique_ptr<LevelsInPack>>& LevelsInPacks() const { return _levelsInPacks; }

 private:
  void OnBtnClosePopupListener();
  void LocalPlayer_OnStarsCountChanged(int numberStars);

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IUIManager* _uiManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  ISoundManager* _soundManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  LevelsPopupComponent* _pageComponent = nullptr;
  LevelsPopupStruct _levelsPopupStruct{};
  std::vector<std::unique_ptr<LevelsInPack>> _levelsInPacks;
  LevelPackPage* _levelPackPage = nullptr;
  ScaleUiAnim* _uiAnim = nullptr;
  // Automation reaches the buttons as "LevelsInPack[<level number>]".
  ScreenAutomation::ItemRegistration _automation;
};

}  // namespace Tovik::Pigmora
