#pragma once
// The saved player record: all progress and settings, mirrored to "data.dat".
// The fields are declared in the order of the members of the file.

#include <vector>

#include "core/Contracts/Enumerators.h"
#include "player/LevelData.h"
#include "player/ShopGroundData.h"
#include "player/ShopSkinData.h"

namespace Tovik::Pigmora {

class AllLevels;
class AllDropShapeTypes;
class DataBackgroundTypes;

class UserLocalData {
 public:
  Enumerators::Language appLanguage = Enumerators::Language::NONE;  // NONE: none chosen yet
  int currentLevel = 0;
  int lastLevel = 0;
  int lastLevelWhenFinishedAll = 0;
  bool isSoundsOn = true;
  bool isMusicOn = true;
  bool isVibrateOn = true;
  int coins = 0;
  int extraHintCount = 2;
  int extraMovesCount = 2;
  bool tutorialBaseFinished = false;
  bool tutorialExtraMovesFinished = false;
  std::vector<LevelData> levelsData;
  int currentActiveSkin = 0;
  std::vector<ShopSkinData> shopSkinData;
  int currentActiveGround = 0;
  std::vector<ShopGroundData> shopGroundData;
  // Appended after the older members: a file written before it existed loads with it off.
  bool isColourSymbolsOn = false;

  // The new-player record, built from the packaged catalogues.
  UserLocalData();
  // The new-player record for the given catalogues.
  UserLocalData(const AllLevels& levels, const AllDropShapeTypes& shapes, const DataBackgroundTypes& grounds);

  // Back to the new-player values from the packaged catalogues. Like the constructor, it
  // leaves lastLevelWhenFinishedAll, currentActiveSkin and currentActiveGround as they are.
  void Reset();
  void Reset(const AllLevels& levels, const AllDropShapeTypes& shapes, const DataBackgroundTypes& grounds);

  bool operator==(const UserLocalData&) const = default;
};

}  // namespace Tovik::Pigmora
