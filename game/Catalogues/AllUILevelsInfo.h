#pragma once
// One level pack of the pack list.

#include <string>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

struct AllUILevelsInfo {
  Enumerators::LevelPackTypes packType = Enumerators::LevelPackTypes::FIRST;  // the pack's key
  std::string packTitle;
  int countStarsForOpen = 0;  // total stars over all levels that open the pack
  std::string spriteUi;       // sprite path of the pack tile's picture
};

}  // namespace Tovik::Pigmora
