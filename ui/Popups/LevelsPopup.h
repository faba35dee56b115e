#pragma once
// The levels of one pack as a grid of buttons over the level-pack page. Every level of every
// pack gets its button once, at start-up, under one parent in ascending level order; each
// opening shows only the chosen pack's buttons (they join group 2 of the ScaleUiAnim).

#include <any>
#include <memory>
#include <vector>

#include "engine/runtime/Event.h"
#include "ui/Automation/ItemRegistration.h"
#include "ui/Popups/LevelsPopupStruct.h"
#include "ui/Popups/Popup.h"

namespace Tovik::Pigmora {

class IPlayerManager;
class LevelPackPage;
class LevelsInPack;
class LevelsPopupComponent;
class ScaleUiAnim;

class LevelsPopup : public Popup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/LevelsPopup";

  LevelsPopup();
  ~LevelsPopup() override;

  // Raised by every Hide.
  Engine::Event<> OnPopupClosed;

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

  void CreateLevels();
  void PopupOpen();

  ScaleUiAnim* UiAnim() const { return _uiAnim; }
  // Every level button, ascending by level number.
  const std::vector<std::unique_ptr<LevelsInPack>>& LevelsInPacks() const { return _levelsInPacks; }

 private:
  void OnBtnClosePopupListener();
  void LocalPlayer_OnStarsCountChanged(int numberStars);

  IPlayerManager* _playerManager = nullptr;
  LevelsPopupComponent* _pageComponent = nullptr;
  LevelsPopupStruct _levelsPopupStruct{};
  std::vector<std::unique_ptr<LevelsInPack>> _levelsInPacks;
  LevelPackPage* _levelPackPage = nullptr;
  ScaleUiAnim* _uiAnim = nullptr;
  // Automation reaches the buttons as "LevelsInPack[<level number>]".
  ScreenAutomation::ItemRegistration _automation;
};

}  // namespace Tovik::Pigmora
