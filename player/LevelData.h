#pragma once
// One level's progress in the saved player record.

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

struct LevelData {
  int levelNum = 0;    // the catalogue's levelNumber
  int starsCount = 0;  // best rating earned, 0 (not won yet) to 3
  bool isOpen = false;
  Enumerators::LevelPackTypes packType = Enumerators::LevelPackTypes::FIRST;  // copied from the catalogue

  LevelData() = default;
  // Note the parameter order: it differs from the field order.
  LevelData(int levelNum_, int starsCount_, Enumerators::LevelPackTypes packType_, bool isOpen_)
      : levelNum(levelNum_), starsCount(starsCount_), isOpen(isOpen_), packType(packType_) {}
  bool operator==(const LevelData&) const = default;
};

}  // namespace Tovik::Pigmora
