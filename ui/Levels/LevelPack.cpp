/*
 * Builds one pack's tile and keeps it in step with the player's stars. The constructor collects
 * the pack's levels, instantiates the tile and hooks its button; the tile then counts as locked
 * until SetPackOpenClose compares the stars with the threshold. Each change of state goes through
 * SetIsOpen, which stores it and redraws the lock look and counts. A tap reads that stored state
 * to choose between the levels popup and the one for missing stars.
 */
#include "ui/Levels/LevelPack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Catalogues/AllUILevels.h"
#include "game/Levels/AllLevels.h"
#include "player/Player.h"
#include "ui/Items/LevelPackComponent.h"
#include "ui/Levels/PackTitle.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Popups/LevelsPopupStruct.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/Popups/NotEnoughStarsForPackPopup.h"
#include "ui/ScaleUiAnim.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

LevelPack::LevelPack(Engine::Transform* trParent, std::shared_ptr<const Engine::Template> levelPackTemplate,
                     const AllUILevelsInfo& allUILevelsInfo, const AllLevels& allLevels)
    : _allLevels(allLevels) {
  _playerManager = GameClient::Get<IPlayerManager>();
  _uIManager = GameClient::Get<IUIManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  if (!trParent) throw std::invalid_argument("Value cannot be null. (Parameter 'trParent')");
  if (!levelPackTemplate) throw std::invalid_argument("Value cannot be null. (Parameter 'levelPackTemplate')");
  _trParent = trParent;
  _levelPackTemplate = std::move(levelPackTemplate);
  _allUILevelsInfo = allUILevelsInfo;
  // Must come before InitLevelPack, which derives the pack's maximum star count from the number of
  // levels found.
  GetLevelsForThisPack();
  InitLevelPack();
}

// Keeps the order of SortedByLevelNumber, on which SetPackOpenClose relies when it takes the front
// entry as the pack's first level.
void LevelPack::GetLevelsForThisPack() {
  _levelForPack.clear();
  for (const AllLevelsInfo* level : _allLevels.SortedByLevelNumber())
    if (level->packType == _allUILevelsInfo.packType) _levelForPack.push_back(level);
}

void LevelPack::InitLevelPack() {
  const std::string& path = _levelPackTemplate->Path();
  _tile = _levelPackTemplate->Instantiate(nullptr);
  _tile->SetParent(&_trParent->Object(), true);
  // Set after parenting, so the tile ends at scale 1 whatever the new parent did to it.
  _tile->GetTransform().SetLocalScale({1, 1, 1});
  _tile->SetName("LevelPack_" + _allUILevelsInfo.packTitle);
  // The tile joins the page's animation only if the page can be fetched; otherwise it is built
  // without it.
  if (auto* page = dynamic_cast<LevelPackPage*>(_uIManager->GetPage<LevelPackPage>()))
    page->UiAnim()->SetAddToGroup2(&_tile->GetTransform());
  _levelPackComponent = ScreenTemplate::Take<LevelPackComponent>(*_tile, path, "LevelPackComponent");
  LevelPackComponent::LevelPackComponentUI& ui = _levelPackComponent->info;
  ui.imgLevelPackBackground->SetSprite(Engine::Resources::Load<Engine::Sprite>(_allUILevelsInfo.spriteUi));
  for (Engine::UI::Text* title : ui.txtLevelPackTitle) PackTitle::Show(*title, _allUILevelsInfo.packTitle);
  ui.txtStarsUnlockNeeded->SetText("/" + std::to_string(_allUILevelsInfo.countStarsForOpen));
  // Three stars per level: a pack of 20 levels shows "/60".
  ui.txtStarsMaxPackCount->SetText("/" + std::to_string(_levelForPack.size() * 3));
  _lifetime += ui.btnLevelPack->onClick.Add([this] { OnBtnLevelPackClickListener(); });
}

void LevelPack::SetIsOpen(bool value) {
  _isOpen = value;
  SetOpenCloseUIView(value);
}

// The threshold is inclusive: with 30 needed, 30 stars open the pack and 29 lock it. A pack that
// opens but has no level throws an asset error, as there is no first level to open.
void LevelPack::SetPackOpenClose() {
  Player& player = *_playerManager->LocalPlayer();
  if (player.GetAllStars() < _allUILevelsInfo.countStarsForOpen) {
    SetIsOpen(false);
    return;
  }
  SetIsOpen(true);
  if (_levelForPack.empty())
    throw Engine::AssetError(std::string(AllUILevels::PATH) + ".json",
                             "pack " + _allUILevelsInfo.packTitle + " has no level in the level catalogue");
  player.SaveLevelOpen(_levelForPack.front()->levelNumber, false);
}

// Reads _isOpen, so callers have to store the state first, as SetIsOpen does.
void LevelPack::SetOpenCloseUIView(bool /*isOpen*/) {
  LevelPackComponent::LevelPackComponentUI& ui = _levelPackComponent->info;
  ui.objLocked->SetActive(!_isOpen);
  ui.objOpened->SetActive(_isOpen);
  ui.imgBackGround->SetSprite(_isOpen ? ui.sprDefault : ui.sprLocked);
  UpdateStarsCountText();
}

void LevelPack::UpdateStarsCountText() {
  const Player& player = *_playerManager->LocalPlayer();
  LevelPackComponent::LevelPackComponentUI& ui = _levelPackComponent->info;
  ui.txtStarsUnlockCurrent->SetText(std::to_string(player.GetAllStars()));
  ui.txtStarsPackCount->SetText(std::to_string(player.GetAllStarsForCurrentPack(_allUILevelsInfo.packType)));
}

void LevelPack::OnBtnLevelPackClickListener() {
  _soundManager->PlaySound(Enumerators::SoundType::CLICK);
  if (_isOpen) {
    _uIManager->DrawPopup<LevelsPopup>(LevelsPopupStruct{_allUILevelsInfo.packTitle, _allUILevelsInfo.packType}, true);
    return;
  }
  // Counted from the stars held at the moment of the tap: 30 needed and 22 held gives 8.
  const int missing = _allUILevelsInfo.countStarsForOpen - _playerManager->LocalPlayer()->GetAllStars();
  _uIManager->DrawPopup<NotEnoughStarsForPackPopup>(missing, true);
}

}  // namespace Tovik::Pigmora
