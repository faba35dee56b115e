/*
 * Runs the page that lists the level packs, with the player's stars shown against the possible
 * total. Init places the page, takes its parts, writes the total and hides it; AfterInit
 * subscribes to star changes and to the levels popup closing. Show refreshes the scroll position
 * and the count before the page appears. Leaving goes through the app state manager, so the menu
 * button does not hide the page itself.
 */
#include "ui/Pages/LevelPackPage.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "ui/Pages/LevelPackPageComponent.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/ScaleUiAnim.h"
#include "ui/Screens/ScreenTemplate.h"

namespace Tovik::Pigmora {

void LevelPackPage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<ScaleUiAnim>(*_selfPage, kTemplatePath, "ScaleUiAnim");
  _pageComponent = ScreenTemplate::Take<LevelPackPageComponent>(*_selfPage, kTemplatePath, "LevelPackPageComponent");
  // The page's texts follow a change of language through their LocalizedText components.
  _lifetime += _pageComponent->info.btnMenu->onClick.Add([this] { OnBtnMenuClickListener(); });
  // Each level record is worth three stars, so 40 records give "/120". This is written once, in
  // Init, so the local player and its level records must already exist.
  const std::size_t levelRecords = _playerManager->LocalPlayer()->LevelDatas().size();
  _pageComponent->info.txtAllStarsCount->SetText("/" + std::to_string(levelRecords * 3));
  // Left until the end because Hide needs the page object and the animation taken above.
  Hide();
}

void LevelPackPage::AfterInit() {
  // The event keeps the count up to date even while the page is hidden, since the handler only
  // writes text.
  _lifetime += _playerManager->LocalPlayer()->OnStarsCountChanged.Add(
      [this](int stars) { LocalPlayer_OnStarsCountChanged(stars); });
  if (auto* levelsPopup = dynamic_cast<LevelsPopup*>(_uiManager->GetPopup<LevelsPopup>()))
    _lifetime += levelsPopup->OnPopupClosed.Add([this] { OnOtherPopupsClosed(); });
}

void LevelPackPage::Show() {
  // The scroll position and star count are set before the page is activated, so it never appears
  // with the old ones.
  SetContentPosToZero();
  _pageComponent->info.txtCurrentStarsCount->SetText(std::to_string(_playerManager->LocalPlayer()->GetAllStars()));
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void LevelPackPage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

void LevelPackPage::SetContentPosToZero() {
  // The list's viewport has its pivot at its top edge, so y = 0 puts the first tile at the top.
  Engine::Transform& content = *_pageComponent->info.trLevelPackParent;
  // Only y is reset. A list scrolled to (12, 340, 0) goes back to (12, 0, 0), keeping its sideways
  // place and depth.
  const Engine::Vector3 at = content.LocalPosition();
  content.SetLocalPosition({at.x, 0, at.z});
}

void LevelPackPage::OnOtherPopupsClosed() {
  // Replaying the animation only makes sense while the page is on screen, so a popup closing over
  // a hidden page changes nothing.
  if (!_selfPage->ActiveInHierarchy()) return;
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void LevelPackPage::LocalPlayer_OnStarsCountChanged(int numberStars) {
  _pageComponent->info.txtCurrentStarsCount->SetText(std::to_string(numberStars));
}

void LevelPackPage::OnBtnMenuClickListener() {
  PlayClickSound();
  _appStateManager->ChangeAppState(Enumerators::AppState::MAIN_MENU);
}

void LevelPackPage::PlayClickSound() { _soundManager->PlaySound(Enumerators::SoundType::CLICK); }

const ViewHolder* LevelPackPage::ScreenView() const { return _pageComponent; }

}  // namespace Tovik::Pigmora
