#pragma once
// One drop shape (skin) of the shop.

#include <string>

namespace Tovik::Pigmora {

struct DropShapeInfo {
  int Id = 0;
  std::string objTemplate;   // template path of the drop template of this shape
  int price = 0;             // coins
  std::string title;         // localisation term of its name in the shop; empty: no name shown
  std::string skinUISprite;  // sprite path shown in the shop
};

}  // namespace Tovik::Pigmora
