#pragma once
// One level of the level catalogue.

#include <memory>
#include <string>

#include "core/Contracts/Enumerators.h"
#include "engine/runtime/Math.h"
#include "game/Levels/Level.h"

namespace Tovik::Pigmora {

struct AllLevelsInfo {
  int levelNumber = 0;  // counted from 0: the key by which every part of the game finds a level
  Enumerators::LevelPackTypes packType = Enumerators::LevelPackTypes::FIRST;
  int coinsRecieve = 20;         // coins meant for finishing the level (nothing grants them)
  int groundColorType = 0;       // which ground colour pair the playfield uses
  int numOfMoveForWinLevel = 0;  // the move budget
  float timeForTwoStars = 0;     // seconds: length of each star interval after the first
  float timeForThreeStars = 0;   // seconds: length of the first star interval
  std::shared_ptr<Level> level;  // the level asset
  std::string levelAsset;        // its asset path ("DataBase/Levels/Level_00"): where an edited level is written back
  std::string shape;             // template path of the level's shape object; empty: none
  std::string sprForLevelUI;     // sprite path of the level's button picture
  Engine::Vector3 shapePos{};    // local position of the shape object under its holder
};

}  // namespace Tovik::Pigmora
