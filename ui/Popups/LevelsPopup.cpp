/*
 * Shows the levels of one pack, with star totals for the game and for that pack. Init builds a
 * button for every catalogue level once and registers them for automation. After that, Show(data)
 * keeps the chosen pack and PopupOpen switches the existing buttons and rewrites the texts. Hide
 * also resets the animation and the level-pack page's scroll position, then tells subscribers.
 */
#include "ui/Popups/LevelsPopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Levels/AllLevels.h"
#include "player/Player.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Items/LevelComponent.h"
#include "ui/Levels/LevelsInPack.h"
#include "ui/Levels/PackTitle.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Popups/LevelsPopupComponent.h"
#include "ui/ScaleUiAnim.h"

namespace Tovik::Pigmora {

LevelsPopup::LevelsPopup() : Popup("LevelsPopup", kTemplatePath) {}
// Defined here, where LevelsInPack is complete, because the vector of unique_ptr must be able to
// delete it.
LevelsPopup::~LevelsPopup() = default;

void LevelsPopup::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();
  _pageComponent = &Place<LevelsPopupComponent>("LevelsPopupComponent");
  _uiAnim = &Take<ScaleUiAnim>("ScaleUiAnim");
  _lifetime += _pageComponent->info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupListener(); });
  const std::size_t levelRecords = _playerManager->LocalPlayer()->LevelDatas().size();
  _pageComponent->info.txtAllStarsCount->SetText("/" + std::to_string(levelRecords * 3));
  CreateLevels();
  // This Hide already needs _uiAnim, so it follows the Take above. It also raises OnPopupClosed
  // once during start-up.
  Hide();
}

void LevelsPopup::CreateLevels() {
  _levelsInPacks.clear();
  // The loop uses pointers to the catalogue's entries, so the catalogue is held until all the
  // buttons are made.
  const auto catalogue = AllLevels::Load(AllLevels::PATH);
  auto buttonTemplate = _loadObjectsManager->GetObjectByPath<const Engine::Template>(catalogue->levelUITemplate);
  Engine::Transform* parent = _pageComponent->info.trLevelsParent;
  // The order of creation is the order of the list, which keeps _levelsInPacks ascending by level
  // number.
  for (const AllLevelsInfo* level : catalogue->SortedByLevelNumber())
    _levelsInPacks.push_back(
        std::make_unique<LevelsInPack>(buttonTemplate, parent, level->levelNumber,
                                       Engine::Resources::Load<Engine::Sprite>(level->sprForLevelUI), level->packType));
  _automation = ScreenAutomation::ItemRegistration(
      "LevelsInPack",
      [this](const std::string& key) -> const ViewHolder* {
        // Keys are level numbers as plain decimal text: "12" finds level 12, while "012" finds
        // nothing and gives null.
        for (const auto& button : _levelsInPacks)
          if (std::to_string(button->LevelNumber()) == key) return button->Component();
        return nullptr;
      },
      [this] {
        // Built anew at each call, so open state and stars are current. Buttons of packs not on
        // show are listed as well.
        std::vector<ScreenAutomation::Item> items;
        const Player& player = *_playerManager->LocalPlayer();
        for (const auto& button : _levelsInPacks) {
          ScreenAutomation::Item item{std::to_string(button->LevelNumber()), button->Component()};
          item.state["isOpen"] = button->IsOpen();
          item.state["stars"] = player.GetStarsForCurrentLevel(button->LevelNumber());
          items.push_back(std::move(item));
        }
        return items;
      });
}

void LevelsPopup::AfterInit() {
  _lifetime += _playerManager->LocalPlayer()->OnStarsCountChanged.Add(
      [this](int stars) { LocalPlayer_OnStarsCountChanged(stars); });
}

void LevelsPopup::Show(std::any data) {
  _levelsPopupStruct = std::any_cast<LevelsPopupStruct>(data);
  Show();
}

void LevelsPopup::Show() {
  Engine::UI::RectTransform* content = _pageComponent->info.rectTrContent;
  // Keeps the horizontal position and resets just the vertical one, so a scroll from the last
  // opening does not carry over.
  content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  // The buttons are switched before the popup appears and the animation starts, so the former pack
  // is not seen.
  PopupOpen();
  Popup::Show();
  _uiAnim->StartAnim();
}

void LevelsPopup::PopupOpen() {
  const Player& player = *_playerManager->LocalPlayer();
  LevelsPopupComponent::PageInfo& ui = _pageComponent->info;
  ui.txtCurrentStarsCount->SetText(std::to_string(player.GetAllStars()));
  PackTitle::Show(*ui.txtLevelsTitle, _levelsPopupStruct.packTitle);
  // All buttons go off first, because those of the pack opened before may still be active.
  for (const auto& button : _levelsInPacks) button->SelfObject()->SetActive(false);
  std::size_t shown = 0;
  for (const auto& button : _levelsInPacks) {
    if (button->LevelPackType() != _levelsPopupStruct.packType) continue;
    button->UpdateLevel();
    ++shown;
  }
  // The pack's maximum comes from the buttons counted above: 12 levels give "/36". The total in
  // txtAllStarsCount covers all level records instead.
  ui.txtStarMax->SetText("/" + std::to_string(shown * 3));
  ui.txtStarCurrent->SetText(std::to_string(player.GetAllStarsForCurrentPack(_levelsPopupStruct.packType)));
}

void LevelsPopup::Hide() {
  _uiAnim->ResetAnim();
  Popup::Hide();
  // The page is looked up until it is found and then kept. While it is missing, the scroll reset
  // is skipped and the next Hide tries again.
  if (!_levelPackPage) _levelPackPage = dynamic_cast<LevelPackPage*>(_uiManager->GetPage<LevelPackPage>());
  if (_levelPackPage) _levelPackPage->SetContentPosToZero();
  // Raised last, so subscribers find the popup already hidden.
  OnPopupClosed.Invoke();
}

void LevelsPopup::OnBtnClosePopupListener() {
  PlayClickSound();
  Hide();
}

// Updates the total for the whole game; the pack's own count is rewritten at the next opening.
void LevelsPopup::LocalPlayer_OnStarsCountChanged(int numberStars) {
  _pageComponent->info.txtCurrentStarsCount->SetText(std::to_string(numberStars));
}

}  // namespace Tovik::Pigmora
