/*
 * Builds the new-player record from the level, drop shape and background catalogues. Both
 * constructors and the Reset without arguments end in the Reset that takes the catalogues, which
 * assigns the settings and rebuilds the three lists.
 */
#include "player/UserLocalData.h"

#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"

namespace Tovik::Pigmora {

UserLocalData::UserLocalData() { Reset(); }

UserLocalData::UserLocalData(const AllLevels& levels, const AllDropShapeTypes& shapes,
                             const DataBackgroundTypes& grounds) {
  Reset(levels, shapes, grounds);
}

void UserLocalData::Reset() { Reset(*AllLevels::Load(), *AllDropShapeTypes::Load(), *DataBackgroundTypes::Load()); }

void UserLocalData::Reset(const AllLevels& levels, const AllDropShapeTypes& shapes,
                          const DataBackgroundTypes& grounds) {
  appLanguage = Enumerators::Language::NONE;
  currentLevel = 0;
  lastLevel = 0;
  tutorialBaseFinished = false;
  tutorialExtraMovesFinished = false;
  isSoundsOn = true;
  isMusicOn = true;
  isVibrateOn = true;
  isColourSymbolsOn = false;
  coins = 0;
  extraHintCount = 2;
  extraMovesCount = 2;

  // The lowest-numbered level alone starts open.
  levelsData.clear();
  // Sorting comes first so that i == 0 means the lowest number: with levels 3, 1 and 2 in the
  // catalogue, level 1 is the open one.
  const auto sorted = levels.SortedByLevelNumber();
  for (std::size_t i = 0; i < sorted.size(); ++i)
    levelsData.emplace_back(sorted[i]->levelNumber, 0, sorted[i]->packType, i == 0);

  // The first shape and the first background of each catalogue are owned from the start.
  shopSkinData.clear();
  // Catalogue order decides here, without sorting, so moving another entry to the front changes
  // what a new player owns.
  for (std::size_t i = 0; i < shapes.AllDropShapeInfos().size(); ++i)
    shopSkinData.emplace_back(shapes.AllDropShapeInfos()[i].Id, i == 0);
  shopGroundData.clear();
  for (std::size_t i = 0; i < grounds.AllBackGrondTypes().size(); ++i)
    shopGroundData.emplace_back(grounds.AllBackGrondTypes()[i].id, i == 0);
}

}  // namespace Tovik::Pigmora
