#pragma once
// The skins panel of the shop: one ShopScinItem per drop shape of the catalogue, in
// catalogue order, under the panel's tile parent.

#include <memory>
#include <vector>

#include "core/Contracts/IShop.h"
#include "ui/Shop/ShopScinItem.h"

namespace Tovik::Pigmora {

class AllDropShapeTypes;
class IPlayerManager;
class ShopPopupComponent;

class ShopScins : public IShop {
 public:
  // Throws std::invalid_argument naming "shopPopupComponent" or "allDropShapeTypes" when one
  // is missing.
  ShopScins(ShopPopupComponent* shopPopupComponent, std::shared_ptr<const AllDropShapeTypes> allDropShapeTypes);

  // Creates the items, then their tiles. Throws Engine::AssetError when the catalogue names
  // no tile template, or a template or picture that does not exist.
  void Init() override;
  // Owned and active flags of every item from the profile.
  void UpdateShop() override;
  // Active flags of every item from the profile.
  void UpdateActiveState();

  const std::vector<std::unique_ptr<ShopScinItem>>& ShopScinItems() const { return _shopScinItems; }
  // The item of drop shape `id`, or null.
  ShopScinItem* Find(int id) const;

 private:
  std::vector<std::unique_ptr<ShopScinItem>> _shopScinItems;
  ShopPopupComponent* _shopPopupComponent = nullptr;
  std::shared_ptr<const AllDropShapeTypes> _allDropShapeTypes;
  IPlayerManager* _playerManager = nullptr;
};

}  // namespace Tovik::Pigmora
