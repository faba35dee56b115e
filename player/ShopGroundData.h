#pragma once
// Ownership of one background (ground) in the saved player record.

namespace Tovik::Pigmora {

struct ShopGroundData {
  int Id = 0;  // the background's id in the background catalogue
  bool isBought = false;

  ShopGroundData() = default;
  ShopGroundData(int id, bool isBought_) : Id(id), isBought(isBought_) {}
  bool operator==(const ShopGroundData&) const = default;
};

}  // namespace Tovik::Pigmora
