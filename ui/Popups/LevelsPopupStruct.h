#pragma once
// What the levels popup is opened with: the pack to show.

#include <string>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

struct LevelsPopupStruct {
  std::string packTitle;
  Enumerators::LevelPackTypes packType = Enumerators::LevelPackTypes::FIRST;
};

}  // namespace Tovik::Pigmora
