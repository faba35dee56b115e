/*
 * Runs one skin tile of the shop: its look, its tap and its purchase. Taps on an unowned skin and
 * the random-skin button both end in Buy, which differs between them only by the price passed in.
 * Buy and the tap handler write to the player profile first, then have the tiles read their flags
 * back from it. Init must run before the flags are set, since the setters use the tile's widgets.
 */
#include "ui/Shop/ShopScinItem.h"

#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "player/Player.h"
#include "ui/Shop/ShopScins.h"
#include "ui/Items/ShopSkinComponent.h"
#include "ui/Shop/ShopTile.h"
#include "ui/Shop/ShopeController.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

ShopScinItem::ShopScinItem(ShopScins* shopScins, std::shared_ptr<const Engine::Template> tileTemplate,
                           Engine::Transform* parent, DropShapeInfo dropShapeInfo) {
  _menuManager = GameClient::Get<IMenuManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _soundManager = GameClient::Get<ISoundManager>();
  if (!shopScins) throw std::invalid_argument("Value cannot be null. (Parameter 'shopScins')");
  if (!tileTemplate) throw std::invalid_argument("Value cannot be null. (Parameter 'tileTemplate')");
  if (!parent) throw std::invalid_argument("Value cannot be null. (Parameter 'parent')");
  _shopScins = shopScins;
  _tileTemplate = std::move(tileTemplate);
  _parent = parent;
  _dropShapeInfo = std::move(dropShapeInfo);
}

void ShopScinItem::Init() {
  _tile = ShopTile::Create(*_tileTemplate, *_parent);
  _shopSkinComponent = ShopTile::Holder<ShopSkinComponent>(*_tile, *_tileTemplate, "ShopSkinComponent");
  auto& ui = _shopSkinComponent->info;
  ui.imgSkinView->SetSprite(ShopTile::Picture(_dropShapeInfo.skinUISprite, AllDropShapeTypes::PATH, _dropShapeInfo.Id));
  ui.txtCoinsPrice->SetText(std::to_string(_dropShapeInfo.price));
  ShopTile::SetTitle(*ui.txtTitle, _dropShapeInfo.title);
  // The handler captures this; _lifetime holds the subscription so that it ends with the item.
  _lifetime += ui.btnShopItem->onClick.Add([this] { OnShopBtnClickListener(); });
}

void ShopScinItem::SetIsBought() { SetIsBought(_playerManager->LocalPlayer()->IsShopScinBought(Id())); }

void ShopScinItem::SetIsActive() {
  SetIsActive(false);
  if (_playerManager->LocalPlayer()->CurrentActivScinDrop() == Id()) SetIsActive(true);
}

void ShopScinItem::SetIsActive(bool value) {
  _isActive = value;
  auto& ui = _shopSkinComponent->info;
  ui.objPanelUsingNow->SetActive(value);
  // The button image changes along with the overlay, so both must be switched here to agree with
  // _isActive.
  ui.imgBtnShopItem->SetSprite(value ? ui.sprUsed : ui.sprDefault);
}

void ShopScinItem::SetIsBought(bool value) {
  _isBought = value;
  _shopSkinComponent->info.objPanelBuy->SetActive(!value);
}

// The price is the caller's and may differ from Price(). No balance check happens on this path, so
// the caller must have made it.
void ShopScinItem::BuyRandomScinListener(int price) { Buy(price); }

void ShopScinItem::OnShopBtnClickListener() {
  // Plays before the ownership and price checks, so a tap that buys nothing still clicks.
  _soundManager->PlaySound(Enumerators::SoundType::CLICK, 128, 1.0f, nullptr, false, false, false, false, false);
  Player* player = _playerManager->LocalPlayer();
  // An owned skin is just selected: no coins move and the random button needs no update.
  if (_isBought) {
    player->SetCurrentActivScinDrop(Id());
    _shopScins->UpdateActiveState();
    return;
  }
  // Having exactly the price is enough: 80 coins buy a skin priced 80, and 79 leave everything as
  // it was.
  if (player->Coins() < Price()) return;
  Buy(Price());
}

// The order matters. The profile gets the new balance and ownership before SetIsBought reads it,
// and the new active skin before the whole list is refreshed, which also switches off the skin
// used before.
void ShopScinItem::Buy(int price) {
  Player* player = _playerManager->LocalPlayer();
  player->SetCoins(Engine::SaturatingSubtract(player->Coins(), price));
  player->SetShopSkinBought(Id());
  SetIsBought();
  player->SetCurrentActivScinDrop(Id());
  _shopScins->UpdateActiveState();
  // Comes last because it reads the balance and the items' bought flags. After the last unowned
  // skin is bought, it hides the button.
  _menuManager->ShopeController()->UpdateRandomScinButton();
}

}  // namespace Tovik::Pigmora
