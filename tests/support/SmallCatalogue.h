#pragma once
// A small set of packaged catalogues in a scratch assets folder, made the resource root for
// as long as the object lives:
//   levels 2, 0, 1 (in that array order) of packs FIRST, FIRST and THIRD;
//   drop shapes with ids 0 and 5; backgrounds with ids 0, 1 and 2.

#include <string>

#include "engine/scene/Resources.h"
#include "support/ScratchFolder.h"

namespace TestSupport {

class SmallCatalogue {
 public:
  SmallCatalogue() {
    WriteLevels(
        R"({"levelNumber": 2, "packType": 2, "groundColorType": 2, "numOfMoveForWinLevel": 4,
            "timeForTwoStars": 10, "timeForThreeStars": 12, "level": "DataBase/Levels/Tiny",
            "sprForLevelUI": "Images/L2"},
           {"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 2,
            "timeForTwoStars": 8, "timeForThreeStars": 9, "level": "DataBase/Levels/Tiny",
            "sprForLevelUI": "Images/L0"},
           {"levelNumber": 1, "packType": 0, "groundColorType": 1, "numOfMoveForWinLevel": 3,
            "timeForTwoStars": 8, "timeForThreeStars": 9, "level": "DataBase/Levels/Tiny",
            "sprForLevelUI": "Images/L1"})");
    folder.Write("DataBase/Levels/Tiny.json",
                 R"({"drops": [{"position": [0, 0, 0], "colour": 0}, {"position": [1, 0, 0], "colour": 1}]})");
    WriteShapes(R"({"Id": 0, "objTemplate": "Prefabs/Drops/A", "price": 0, "skinUISprite": "Images/S0"},
                   {"Id": 5, "objTemplate": "Prefabs/Drops/B", "price": 100, "skinUISprite": "Images/S5"})");
    WriteGrounds(R"({"id": 0, "objTemplate": "Prefabs/G0", "price": 0, "shopUISprite": "Images/G0"},
                    {"id": 1, "objTemplate": "Prefabs/G1", "price": 50, "shopUISprite": "Images/G1"},
                    {"id": 2, "objTemplate": "Prefabs/G2", "price": 90, "shopUISprite": "Images/G2"})");
    Engine::Resources::SetRoot(folder.Path());
  }
  ~SmallCatalogue() { Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }

  // Replace a catalogue's records (the text between the array's brackets); clears the cache.
  void WriteLevels(const std::string& records) {
    folder.Write("DataBase/Levels/AllLevels.json",
                 R"({"levelUITemplate": "Prefabs/UI/LevelButton", "allLevelsInfos": [)" + records + "]}");
    Engine::Resources::ClearCache();
  }
  void WriteShapes(const std::string& records) {
    folder.Write("DataBase/AllDropShapeTypes.json", R"({"allDropShapeInfos": [)" + records + "]}");
    Engine::Resources::ClearCache();
  }
  void WriteGrounds(const std::string& records) {
    folder.Write("DataBase/DataBackgroundTypes.json", R"({"_dataBackgroundTypes": [)" + records + "]}");
    Engine::Resources::ClearCache();
  }

  ScratchFolder folder;
};

}  // namespace TestSupport
