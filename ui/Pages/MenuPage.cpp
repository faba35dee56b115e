/*
 * Runs the main menu: it places the page from its template, wires the buttons and keeps the star
 * count current. Init must come first, because it fetches the services and widgets the other
 * methods use without checking them; AfterInit then subscribes to the player and to two popups.
 * Button clicks leave through the app state manager, the UI manager or the ads manager. Show and
 * the star event both write the same counter text, so it is right on opening and while the page
 * stays open.
 */
#include "ui/Pages/MenuPage.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "ui/Pages/MenuPageComponent.h"
#include "ui/Popups/SettingsPopup.h"
#include "ui/Popups/SettingsPopupInfo.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Screens/ScreenTemplate.h"
#include "ui/UiAnim.h"

namespace Tovik::Pigmora {

void MenuPage::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _gameManager = GameClient::Get<IGameManager>();
  // The page object has to exist before the two Take calls below, which look up their components
  // on it.
  _selfPage = ScreenTemplate::Place(*_loadObjectsManager, *_uiManager, kTemplatePath);
  _uiAnim = ScreenTemplate::Take<UiAnim>(*_selfPage, kTemplatePath, "UiAnim");
  _menuPageComponent = ScreenTemplate::Take<MenuPageComponent>(*_selfPage, kTemplatePath, "MenuPageComponent");
  // The page's texts follow a change of language through their LocalizedText components.
  const MenuPageComponent::PageInfo& ui = _menuPageComponent->Info();
  // The handlers capture this, so their subscriptions are kept in _lifetime and end with the page.
  _lifetime += ui.btnPlay->onClick.Add([this] { OnClickBtnPlayListener(); });
  _lifetime += ui.btnLevels->onClick.Add([this] { OnClickBtnLevelsListener(); });
  _lifetime += ui.btnShop->onClick.Add([this] { OnClickBtnShopListener(); });
  _lifetime += ui.btnSettings->onClick.Add([this] { OnClickBtnSettingsListener(); });
  _lifetime += ui.btnNoAds->onClick.Add([this] { OnClickBtnNoAdsListener(); });
  // The most stars the game can give: three per level.
  const std::size_t levelRecords = _playerManager->LocalPlayer()->LevelDatas().size();
  // With 20 level records this reads "/60". It is set once here, so it does not follow a later
  // change in the number of records.
  ui.txtAllStarsCount->SetText("/" + std::to_string(levelRecords * 3));
  // Comes last because Hide uses both _uiAnim and _selfPage.
  Hide();
}

void MenuPage::AfterInit() {
  _lifetime += _playerManager->LocalPlayer()->OnStarsCountChanged.Add(
      [this](int stars) { LocalPlayer_OnStarsCountChanged(stars); });
  // The cast gives null when the popup is absent or of another type; the page then simply does
  // without that replay.
  if (auto* settings = dynamic_cast<SettingsPopup*>(_uiManager->GetPopup<SettingsPopup>()))
    _lifetime += settings->OnPopupClosed.Add([this] { OnOtherPopupsClosed(); });
  if (auto* shop = dynamic_cast<ShopPopup*>(_uiManager->GetPopup<ShopPopup>()))
    _lifetime += shop->OnPopupClosed.Add([this] { OnOtherPopupsClosed(); });
}

void MenuPage::Show() {
  // Read afresh on each opening, so the text does not depend on an event having been raised
  // before.
  _menuPageComponent->Info().txtCurrentStarsCount->SetText(
      std::to_string(_playerManager->LocalPlayer()->GetAllStars()));
  _selfPage->SetActive(true);
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

void MenuPage::Hide() {
  _uiAnim->ResetAnim();
  _selfPage->SetActive(false);
}

void MenuPage::OnOtherPopupsClosed() {
  // A popup can also close while another page is in front; the menu must not start its animation
  // then.
  if (!_selfPage->ActiveInHierarchy()) return;
  _uiAnim->ResetAnim();
  _uiAnim->StartAnim();
}

// Uses the total carried by the event instead of asking the player again.
void MenuPage::LocalPlayer_OnStarsCountChanged(int numberStars) {
  _menuPageComponent->Info().txtCurrentStarsCount->SetText(std::to_string(numberStars));
}

void MenuPage::OnClickBtnPlayListener() {
  PlayClickSound();
  GameController& gameController = *_gameManager->GameController();
  // The hint flag is cleared and the next level chosen before the state changes, so the GAME state
  // starts with both already settled.
  gameController.HintController()->SetIsHintShow(false);
  gameController.LevelController()->SetNextLevel();
  _appStateManager->ChangeAppState(Enumerators::AppState::GAME);
}

void MenuPage::OnClickBtnLevelsListener() {
  PlayClickSound();
  // The record must be handed over before the ad is requested. The move to the level list sits in
  // its continuation, so this click does not change the state itself; 5.0f is the time in seconds
  // before the ad can be closed.
  _adsManager->SetPopupInfo(PopupInfo{5.0f, [this] { BtnLevelsClickAction(); }, "SHOW Interstitial ADS"});
  _adsManager->ShowInterstitial();
}

void MenuPage::BtnLevelsClickAction() { _appStateManager->ChangeAppState(Enumerators::AppState::LEVELS); }

void MenuPage::OnClickBtnShopListener() {
  PlayClickSound();
  _uiManager->DrawPopup<ShopPopup>({}, true);
}

void MenuPage::OnClickBtnSettingsListener() {
  PlayClickSound();
  // Tells the popup it was opened from the main menu.
  _uiManager->DrawPopup<SettingsPopup>(SettingsPopupInfo{Enumerators::AppState::MAIN_MENU, false}, true);
}

void MenuPage::OnClickBtnNoAdsListener() {
  PlayClickSound();
  Engine::Log::Info("<color=red>NOT implemented</color>");
}

void MenuPage::PlayClickSound() { _soundManager->PlaySound(Enumerators::SoundType::CLICK); }

const ViewHolder* MenuPage::ScreenView() const { return _menuPageComponent; }

}  // namespace Tovik::Pigmora
