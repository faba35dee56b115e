#pragma once
// The level packs, "DataBase/Levels/AllUILevels":
//   { "levelPackTemplate": "Prefabs/UI/LevelPack",
//     "allUILevelsInfos": [ { "packType": 0, "packTitle": "FIRST", "countStarsForOpen": 0,
//                             "spriteUi": "Images/Packs/Pack_0" }, ... ] }
// Pack types are unique.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Catalogues/AllUILevelsInfo.h"

namespace Tovik::Pigmora {

class AllUILevels {
 public:
  static constexpr const char* PATH = "DataBase/Levels/AllUILevels";

  std::string levelPackTemplate;  // template path of one pack tile
  std::vector<AllUILevelsInfo> allUILevelsInfos;

  const std::vector<AllUILevelsInfo>& Info() const { return allUILevelsInfos; }

  static AllUILevels FromJson(const std::string& file, const nlohmann::json& json);
  // The packaged pack list, shared and cached; throws Engine::AssetError when it is missing.
  static std::shared_ptr<AllUILevels> Load(const std::string& path = PATH);
};

}  // namespace Tovik::Pigmora
