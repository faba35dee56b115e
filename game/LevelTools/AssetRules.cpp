/*
 * Collects broken rules as lines of text and leaves the reaction to the caller; an empty list
 * means that no checked rule was broken. CheckCatalogue compares entries with each other and with
 * the packs, while CheckLevel looks at a single entry against the colour sets. Neither changes its
 * input or depends on the other having run.
 */
#include "game/LevelTools/AssetRules.h"

#include <map>
#include <set>

#include "game/Catalogues/AllUILevels.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Settings.h"

namespace Tovik::Pigmora::LevelTools {

std::vector<std::string> AssetRules::CheckCatalogue(const AllLevels& catalogue, const AllUILevels& packs) {
  std::vector<std::string> problems;
  const int count = static_cast<int>(catalogue.AllLevelsInfos().size());
  std::map<int, int> seen;
  std::set<Enumerators::LevelPackTypes> packsWithLevels;
  for (const AllLevelsInfo& info : catalogue.AllLevelsInfos()) {
    // Counting by number finds duplicates and gaps together: for three levels numbered 0, 1 and 1,
    // level 1 is listed 2 times and level 2 is missing.
    ++seen[info.levelNumber];
    packsWithLevels.insert(info.packType);
    if (info.levelNumber < 0 || info.levelNumber >= count)
      problems.push_back("level " + std::to_string(info.levelNumber) + ": number outside 0 to " +
                         std::to_string(count - 1));
  }
  for (const auto& [number, times] : seen)
    if (times > 1)
      problems.push_back("level " + std::to_string(number) + ": listed " + std::to_string(times) + " times");
  for (int number = 0; number < count; ++number)
    if (!seen.count(number)) problems.push_back("level " + std::to_string(number) + ": missing from the catalogue");
  // A level fills its pack by type alone, so even one with a bad number keeps the pack from being
  // reported.
  for (const AllUILevelsInfo& pack : packs.Info())
    if (!packsWithLevels.count(pack.packType))
      problems.push_back("pack " + std::string(Enumerators::ToString(pack.packType)) + ": has no level");
  return problems;
}

std::vector<std::string> AssetRules::CheckLevel(const AllLevelsInfo& info, const Settings& colourSets) {
  std::vector<std::string> problems;
  const std::string name = "level " + std::to_string(info.levelNumber);
  // The remaining checks all read the level asset, so nothing more can be said without it.
  if (!info.level) return {name + ": has no level asset"};
  const Level& level = *info.level;
  for (std::size_t i = 0; i < level.drops.size(); ++i) {
    const DropInfo& drop = level.drops[i];
    const int sets = static_cast<int>(colourSets.itemsInfos.size());
    if (drop.colourSetNum < 0 || drop.colourSetNum >= sets) {
      problems.push_back(name + ": drop " + std::to_string(i) + " has colour set " + std::to_string(drop.colourSetNum) +
                         ", but there are " + std::to_string(sets));
      // The colour check below would index itemsInfos with this bad set number, so the drop is
      // left after one problem.
      continue;
    }
    const int colours = static_cast<int>(colourSets.itemsInfos[drop.colourSetNum].itemInfos.size());
    // Colours count from 0: a set with 4 entries accepts 0 to 3.
    if (drop.colour < 0 || drop.colour >= colours)
      problems.push_back(name + ": drop " + std::to_string(i) + " has colour " + std::to_string(drop.colour) +
                         ", but colour set " + std::to_string(drop.colourSetNum) + " has " + std::to_string(colours));
  }
  if (level.hint.IsEmpty())
    problems.push_back(name + ": has no hint");
  else if (level.hint.steps.empty())
    problems.push_back(name + ": hint " + level.hint.templatePath + " has no step");
  return problems;
}

}  // namespace Tovik::Pigmora::LevelTools
