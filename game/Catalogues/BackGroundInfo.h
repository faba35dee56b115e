#pragma once
// One playfield background (ground) of the shop.

#include <string>

namespace Tovik::Pigmora {

struct BackGroundInfo {
  int id = 0;
  std::string objTemplate;   // template path of the background template
  int price = 0;             // coins
  std::string title;         // localisation term of its name in the shop; empty: no name shown
  std::string shopUISprite;  // sprite path shown in the shop
};

}  // namespace Tovik::Pigmora
