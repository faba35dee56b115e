#pragma once
// The rules every shipped level keeps, checked on the loaded catalogue: each drop's colour
// exists in its colour set, the level numbers are 0 to N - 1 once each, every pack has a
// level, and every level has a hint with at least one step. Each broken rule is one line
// naming the level and what is wrong.

#include <string>
#include <vector>

class Settings;

namespace Tovik::Pigmora {
class AllLevels;
class AllUILevels;
struct AllLevelsInfo;
}  // namespace Tovik::Pigmora

namespace Tovik::Pigmora::LevelTools {

class AssetRules {
 public:
  // Rules of the whole catalogue: level numbering and packs.
  static std::vector<std::string> CheckCatalogue(const AllLevels& catalogue, const AllUILevels& packs);
  // Rules of one level: colours and hint.
  static std::vector<std::string> CheckLevel(const AllLevelsInfo& level, const Settings& colourSets);
};

}  // namespace Tovik::Pigmora::LevelTools
