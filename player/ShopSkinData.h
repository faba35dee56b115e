#pragma once
// Ownership of one drop shape (skin) in the saved player record.

namespace Tovik::Pigmora {

struct ShopSkinData {
  int Id = 0;  // the drop shape's id in the drop-shape catalogue
  bool isBought = false;

  ShopSkinData() = default;
  ShopSkinData(int id, bool isBought_) : Id(id), isBought(isBought_) {}
  bool operator==(const ShopSkinData&) const = default;
};

}  // namespace Tovik::Pigmora
