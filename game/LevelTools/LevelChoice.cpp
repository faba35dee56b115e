/*
 * Looks records up by level number and turns a failed lookup into an exception, so callers get a
 * valid record or none.
 */
#include "game/LevelTools/LevelChoice.h"

#include "game/Levels/AllLevels.h"

namespace Tovik::Pigmora::LevelTools {

const AllLevelsInfo& ChooseLevel(const AllLevels& catalogue, int levelNumber) {
  if (const AllLevelsInfo* info = catalogue.Find(levelNumber)) return *info;
  throw UnknownLevel("level " + std::to_string(levelNumber) + " is not in the catalogue (it has levels 0 to " +
                     std::to_string(catalogue.LastLevelNumber()) + ")");
}

// A number given twice yields its record twice, and one unknown number makes the whole call throw.
std::vector<const AllLevelsInfo*> ChooseLevels(const AllLevels& catalogue, const std::vector<int>& levelNumbers) {
  if (levelNumbers.empty()) return catalogue.SortedByLevelNumber();
  std::vector<const AllLevelsInfo*> chosen;
  for (int number : levelNumbers) chosen.push_back(&ChooseLevel(catalogue, number));
  return chosen;
}

}  // namespace Tovik::Pigmora::LevelTools
