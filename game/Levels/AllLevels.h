#pragma once
// The level catalogue, "DataBase/Levels/AllLevels":
//   { "levelUITemplate": "Prefabs/UI/LevelButton",
//     "allLevelsInfos": [ { "levelNumber": 0, "packType": 0, "coinsRecieve": 20,
//         "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 10,
//         "timeForThreeStars": 15, "level": "DataBase/Levels/Level_00", "shape": null,
//         "sprForLevelUI": "Images/Levels/Level_00", "shapePos": [0, 0, 0] }, ... ] }
// "level" names a level asset; "shape" a template (or null); "sprForLevelUI" an image.
// The level numbers are 0 to N-1, each once; the array itself need not be sorted.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Levels/AllLevelsInfo.h"

namespace Tovik::Pigmora {

class AllLevels {
 public:
  static constexpr const char* PATH = "DataBase/Levels/AllLevels";

  std::string levelUITemplate;  // template path of one level button of the levels popup
  std::vector<AllLevelsInfo> allLevelsInfos;

  const std::vector<AllLevelsInfo>& AllLevelsInfos() const { return allLevelsInfos; }
  // The first record with this level number, or null.
  const AllLevelsInfo* Find(int levelNumber) const;
  // The first record whose level asset is `level` (the very object), or null.
  const AllLevelsInfo* FindByLevel(const Level* level) const;
  // The records ordered by ascending level number (a stable sort).
  std::vector<const AllLevelsInfo*> SortedByLevelNumber() const;
  // The largest level number (the last level); -1 for an empty catalogue.
  int LastLevelNumber() const;

  // Reads the catalogue and the level assets it names. Throws Engine::AssetError naming the
  // file and the field when anything is malformed or a level number is missing or repeated.
  static AllLevels FromJson(const std::string& file, const nlohmann::json& json);
  // The packaged catalogue, shared and cached; throws Engine::AssetError when it is missing.
  static std::shared_ptr<AllLevels> Load(const std::string& path = PATH);
};

}  // namespace Tovik::Pigmora
