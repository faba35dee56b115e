#pragma once
// The grounds panel of the shop: one ShopGroundItem per background of the catalogue, in
// catalogue order, under the panel's tile parent.

#include <memory>
#include <vector>

#include "core/Contracts/IShop.h"
#include "ui/Shop/ShopGroundItem.h"

namespace Tovik::Pigmora {

class DataBackgroundTypes;
class IPlayerManager;
class ShopPopupComponent;

class ShopGrounds : public IShop {
 public:
  // Throws std::invalid_argument naming "shopPopupComponent" or "backgroundTypes" when one is
  // missing.
  ShopGrounds(ShopPopupComponent* shopPopupComponent, std::shared_ptr<const DataBackgroundTypes> backgroundTypes);

  // Creates the items, then their tiles. Throws Engine::AssetError when the catalogue names
  // no tile template, or a template or picture that does not exist.
  void Init() override;
  // Owned and active flags of every item from the profile.
  void UpdateShop() override;
  // Active flags of every item from the profile.
  void UpdateActiveState();

  const std::vector<std::unique_ptr<ShopGroundItem>>& ShopGroundItems() const { return _shopGroundItems; }
  // The item of background `id`, or null.
  ShopGroundItem* Find(int id) const;

 private:
  std::vector<std::unique_ptr<ShopGroundItem>> _shopGroundItems;
  ShopPopupComponent* _shopPopupComponent = nullptr;
  std::shared_ptr<const DataBackgroundTypes> _backgroundTypes;
  IPlayerManager* _playerManager = nullptr;
};

}  // namespace Tovik::Pigmora
