/*
 * Runs one background tile of the shop, with the player profile as the source of truth. Init
 * builds the tile and hooks up its button; the owned and active setters without arguments read the
 * profile and pass the result to the overloads that store the flag and switch the overlay. A tap
 * writes to the profile first and then refreshes from it, so Init must come before any of the
 * setters.
 */
#include "ui/Shop/ShopGroundItem.h"

#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "player/Player.h"
#include "ui/Items/ShopGroundComponent.h"
#include "ui/Shop/ShopGrounds.h"
#include "ui/Shop/ShopTile.h"
#include "ui/Shop/ShopeController.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

ShopGroundItem::ShopGroundItem(ShopGrounds* shopGrounds, std::shared_ptr<const Engine::Template> tileTemplate,
                               Engine::Transform* parent, BackGroundInfo backgroundInfo) {
  _menuManager = GameClient::Get<IMenuManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  if (!shopGrounds) throw std::invalid_argument("Value cannot be null. (Parameter 'shopGrounds')");
  if (!tileTemplate) throw std::invalid_argument("Value cannot be null. (Parameter 'tileTemplate')");
  if (!parent) throw std::invalid_argument("Value cannot be null. (Parameter 'parent')");
  _shopGrounds = shopGrounds;
  _tileTemplate = std::move(tileTemplate);
  _parent = parent;
  _backgroundInfo = std::move(backgroundInfo);
}

void ShopGroundItem::Init() {
  _tile = ShopTile::Create(*_tileTemplate, *_parent);
  _shopGroundComponent = ShopTile::Holder<ShopGroundComponent>(*_tile, *_tileTemplate, "ShopGroundComponent");
  auto& ui = _shopGroundComponent->info;
  ui.imgSkinView->SetSprite(
      ShopTile::Picture(_backgroundInfo.shopUISprite, DataBackgroundTypes::PATH, _backgroundInfo.id));
  ui.txtCoinsPrice->SetText(std::to_string(_backgroundInfo.price));
  ShopTile::SetTitle(*ui.txtTitle, _backgroundInfo.title);
  // The handler captures this, so the subscription is kept in _lifetime and ends with the item.
  // The item must also stay at one address, which ShopGrounds ensures by holding it through a
  // unique_ptr.
  _lifetime += ui.btnShopItem->onClick.Add([this] { OnShopBtnClickListener(); });
}

void ShopGroundItem::SetIsBought() { SetIsBought(_playerManager->LocalPlayer()->IsShopGrounBought(Id())); }

void ShopGroundItem::SetIsActive() {
  // Starts from inactive, so a tile whose id is not the profile's active ground ends with its
  // overlay off.
  SetIsActive(false);
  if (_playerManager->LocalPlayer()->CurrentActiveGround() == Id()) SetIsActive(true);
}

void ShopGroundItem::SetIsActive(bool value) {
  _isActive = value;
  _shopGroundComponent->info.objPanelUsingNow->SetActive(value);
}

void ShopGroundItem::SetIsBought(bool value) {
  _isBought = value;
  _shopGroundComponent->info.objPanelBuy->SetActive(!value);
}

void ShopGroundItem::OnShopBtnClickListener() {
  Player* player = _playerManager->LocalPlayer();
  if (!_isBought) {
    // A balance equal to the price is enough: at price 100, 99 coins return here with nothing
    // changed, while 100 coins buy and leave 0.
    if (player->Coins() < Price()) return;
    player->SetCoins(Engine::SaturatingSubtract(player->Coins(), Price()));
    player->SetShopGroundBought(Id());
    // Reads ownership back from the profile, so it has to follow SetShopGroundBought.
    SetIsBought();
    // The balance changed: the random skin may be out of reach now.
    _menuManager->ShopeController()->UpdateRandomScinButton();
  }
  // Reached both by an owned ground and by one just bought, so a single tap buys and activates.
  // The list refresh must come after this write, because each tile compares its id with the
  // profile, and that is how the previously active tile goes off.
  player->SetCurrentActiveGround(Id());
  _shopGrounds->UpdateActiveState();
}

}  // namespace Tovik::Pigmora
