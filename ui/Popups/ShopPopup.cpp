/*
 * Runs the shop window: two tabs with one panel open at a time, a coin count, a reward video and a
 * random pick. The chosen tab is kept in _shopPopupInfo, so it outlasts closing and reopening.
 * Show writes the coin count directly, and the subscription made in AfterInit rewrites it when
 * OnCoinsChanged is raised. Stock and random picks are left to the ShopeController.
 */
#include "ui/Popups/ShopPopup.h"

#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/Constants.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "services/GameAnalytics.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Shop/ShopeController.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

namespace {

// Finds the Image that SetActivityForPanels colours; a tab without one stops Init with an
// AssetError naming the template and the field.
Engine::UI::Image* TabImage(Engine::UI::Button* tab, const char* field) {
  auto* image = tab->Object().GetComponent<Engine::UI::Image>();
  if (!image)
    throw Engine::AssetError(ShopPopup::kTemplatePath, std::string("the tab ") + field + " has no Image to colour");
  return image;
}

}  // namespace

void ShopPopup::Init() {
  _menuManager = GameClient::Get<IMenuManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  // Makes skins the tab of the first opening; the tab clicks overwrite it.
  _shopPopupInfo.isShopScinOpen = true;
  _pageComponent = &Place<ShopPopupComponent>("ShopPopupComponent");
  auto& info = _pageComponent->info;
  _imgSkinsTab = TabImage(info.btnSkinsShow, "btnSkinsShow");
  _imgGroundsTab = TabImage(info.btnGroundsShow, "btnGroundsShow");
  _lifetime += info.btnClosePopup->onClick.Add([this] { OnBtnClosePopupClickListener(); });
  _lifetime += info.btnSkinsShow->onClick.Add([this] { OnBtnSkinsShowClickListener(); });
  _lifetime += info.btnGroundsShow->onClick.Add([this] { OnBtnGroundsShowClickListener(); });
  _lifetime += info.bntGetMoreCoins->onClick.Add([this] { OnBtnGetMoreCoinsClicked(); });
  _lifetime += info.btnGetRandomScin->onClick.Add([this] { OnBtnGetRandomScinClicked(); });
  Hide();
}

// Uses the player manager and, when the event fires, the page component, so Init must have run
// first.
void ShopPopup::AfterInit() {
  _lifetime += _playerManager->LocalPlayer()->OnCoinsChanged.Add(
      [this](int coins) { _pageComponent->info.txtCoinsCount->SetText(std::to_string(coins)); });
}

void ShopPopup::Show() {
  GameAnalytics::ThrowToBoth(*_analyticsManager, Enumerators::AnalyticEventType::SHOP_OPEN,
                             GameAnalytics::kShopOpenData);
  _menuManager->ShopeController()->UpdateShop();
  // The subscription only hears of changes, so the present balance is written here.
  _pageComponent->info.txtCoinsCount->SetText(std::to_string(_playerManager->LocalPlayer()->Coins()));
  SetActivityForPanels(_shopPopupInfo.isShopScinOpen);
  // Comes last, so the window appears with its contents, coin count and tab already up to date.
  Popup::Show();
}

void ShopPopup::Hide() {
  Popup::Hide();
  OnPopupClosed.Invoke();
}

// Panels and tab colours take opposite values from one flag. With true, the skins panel is on and
// its tab gets colorActiveBtn, while the grounds panel is off and its tab gets colorDeactiveBtn.
void ShopPopup::SetActivityForPanels(bool isPanelScinOpen) {
  auto& info = _pageComponent->info;
  info.objPanelSkins->SetActive(isPanelScinOpen);
  info.objPanelGrounds->SetActive(!isPanelScinOpen);
  _imgSkinsTab->SetColor(isPanelScinOpen ? info.colorActiveBtn : info.colorDeactiveBtn);
  _imgGroundsTab->SetColor(isPanelScinOpen ? info.colorDeactiveBtn : info.colorActiveBtn);
}

void ShopPopup::OnBtnClosePopupClickListener() {
  PlayClickSound();
  Hide();
}

void ShopPopup::OnBtnSkinsShowClickListener() {
  _shopPopupInfo.isShopScinOpen = true;
  SetActivityForPanels(true);
}

void ShopPopup::OnBtnGroundsShowClickListener() {
  _shopPopupInfo.isShopScinOpen = false;
  SetActivityForPanels(false);
}

void ShopPopup::OnBtnGetMoreCoinsClicked() {
  PlayClickSound();
  // The callback is handed over before the video is requested. The coins are added in that
  // callback, not by the tap itself.
  _adsManager->SetPopupInfo(PopupInfo{kRewardAdSeconds, [this] { OnAdsWasShown(); }, kRewardAdTitle});
  _adsManager->ShowRewardVideo();
}

void ShopPopup::OnAdsWasShown() {
  Player* player = _playerManager->LocalPlayer();
  // A saturating sum stops at the limit of the number type, so a very large balance does not wrap
  // round to a negative one.
  player->SetCoins(Engine::SaturatingAdd(player->Coins(), Constants::COINS_RECIEVE_REWARD_VIDEO));
  // Follows SetCoins so that the button is updated against the new balance.
  _menuManager->ShopeController()->UpdateRandomScinButton();
}

void ShopPopup::OnBtnGetRandomScinClicked() {
  PlayClickSound();
  _menuManager->ShopeController()->GetRandomScin();
}

}  // namespace Tovik::Pigmora
