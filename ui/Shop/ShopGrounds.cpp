/*
 * Builds the background tiles of the shop from the catalogue and keeps their flags in step with
 * the profile. Init must run first, as it fills the list that the other methods walk. A tapped
 * item calls back into UpdateActiveState, which refreshes its siblings too.
 */
#include "ui/Shop/ShopGrounds.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Shop/ShopTile.h"

namespace Tovik::Pigmora {

ShopGrounds::ShopGrounds(ShopPopupComponent* shopPopupComponent,
                         std::shared_ptr<const DataBackgroundTypes> backgroundTypes) {
  if (!shopPopupComponent) throw std::invalid_argument("Value cannot be null. (Parameter 'shopPopupComponent')");
  if (!backgroundTypes) throw std::invalid_argument("Value cannot be null. (Parameter 'backgroundTypes')");
  _shopPopupComponent = shopPopupComponent;
  _backgroundTypes = std::move(backgroundTypes);
  _playerManager = GameClient::Get<IPlayerManager>();
}

void ShopGrounds::Init() {
  // An empty template path gives null here, and the first item's constructor then throws
  // std::invalid_argument.
  auto tileTemplate =
      ShopTile::Template(_backgroundTypes->shopGroundTemplate, DataBackgroundTypes::PATH, "shopGroundTemplate");
  for (const BackGroundInfo& info : _backgroundTypes->AllBackGrondTypes())
    _shopGroundItems.push_back(
        std::make_unique<ShopGroundItem>(this, tileTemplate, _shopPopupComponent->info.trGroundsParent, info));
  // Tiles are made in a second pass, so a rejected constructor argument stops Init before a tile
  // is created.
  for (auto& item : _shopGroundItems) item->Init();
}

void ShopGrounds::UpdateShop() {
  for (auto& item : _shopGroundItems) {
    item->SetIsBought();
    item->SetIsActive();
  }
}

void ShopGrounds::UpdateActiveState() {
  for (auto& item : _shopGroundItems) item->SetIsActive();
}

// A linear search in catalogue order; if two records shared an id, the first would be returned.
ShopGroundItem* ShopGrounds::Find(int id) const {
  for (const auto& item : _shopGroundItems)
    if (item->Id() == id) return item.get();
  return nullptr;
}

}  // namespace Tovik::Pigmora
