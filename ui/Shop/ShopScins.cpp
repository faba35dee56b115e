/*
 * Builds the skin tiles of the shop from the drop shape catalogue and refreshes their flags from
 * the profile. Init fills the list once, and the refreshes and lookups work on it afterwards. The
 * shop controller also walks this list to find unowned skins for the random purchase.
 */
#include "ui/Shop/ShopScins.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Shop/ShopTile.h"

namespace Tovik::Pigmora {

ShopScins::ShopScins(ShopPopupComponent* shopPopupComponent,
                     std::shared_ptr<const AllDropShapeTypes> allDropShapeTypes) {
  if (!shopPopupComponent) throw std::invalid_argument("Value cannot be null. (Parameter 'shopPopupComponent')");
  if (!allDropShapeTypes) throw std::invalid_argument("Value cannot be null. (Parameter 'allDropShapeTypes')");
  _shopPopupComponent = shopPopupComponent;
  _allDropShapeTypes = std::move(allDropShapeTypes);
  _playerManager = GameClient::Get<IPlayerManager>();
}

void ShopScins::Init() {
  auto tileTemplate =
      ShopTile::Template(_allDropShapeTypes->shopSkinTemplate, AllDropShapeTypes::PATH, "shopSkinTemplate");
  // Each item gets its own copy of the record but shares the template. With a null template, from
  // an empty path, the first constructor throws std::invalid_argument.
  for (const DropShapeInfo& info : _allDropShapeTypes->AllDropShapeInfos())
    _shopScinItems.push_back(
        std::make_unique<ShopScinItem>(this, tileTemplate, _shopPopupComponent->info.trSkinsParent, info));
  for (auto& item : _shopScinItems) item->Init();
}

void ShopScins::UpdateShop() {
  for (auto& item : _shopScinItems) {
    item->SetIsBought();
    item->SetIsActive();
  }
}

// Goes through the whole list, because a change of skin affects two tiles: the one switched on and
// the one switched off.
void ShopScins::UpdateActiveState() {
  for (auto& item : _shopScinItems) item->SetIsActive();
}

// Returns a pointer still owned by the list, or null for an unknown id.
ShopScinItem* ShopScins::Find(int id) const {
  for (const auto& item : _shopScinItems)
    if (item->Id() == id) return item.get();
  return nullptr;
}

}  // namespace Tovik::Pigmora
