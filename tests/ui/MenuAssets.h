/*
 * Lays out a scratch folder of symbolic links that mirrors the packaged assets, writes two JSON
 * files of its own into it and then switches the resource root there. The links are made in three
 * passes, each leaving out what a later step must supply: the top level skips DataBase, DataBase
 * skips Levels, and Levels skips the two catalogue files. Root, cache and localization package are
 * shared by the whole process, so build the object before the game starts, destroy it after the
 * game ends, and never let two of them overlap.
 */
#pragma once
// The packaged assets with a level catalogue and pack list of the test's own, made the
// resource root for as long as the object lives. Everything else is the game's own (linked,
// not copied); every level plays the first packaged level asset and shows its picture.
//
//   MenuTests::MenuAssets assets({{0, "FIRST", 0}, {1, "SECOND", 4}}, {{0, 0}, {1, 0}, {2, 1}});

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "services/Localization/LocalizationPackage.h"
#include "support/ScratchFolder.h"

namespace MenuTests {

// One entry of AllUILevels.json. The title is pasted into the JSON text as it is, so it must hold
// no quote or backslash.
struct PackRecord {
  int packType;
  std::string packTitle;
  int countStarsForOpen;
};

// One entry of AllLevels.json, tied to its pack by an equal packType.
struct LevelRecord {
  int levelNumber;
  int packType;
};

class MenuAssets {
 public:
  // `levels` go into the catalogue's array in the order given.
  MenuAssets(const std::vector<PackRecord>& packs, const std::vector<LevelRecord>& levels) {
    namespace fs = std::filesystem;
    const fs::path source = PIGMORA_DEFAULT_ASSETS_DIR;
    // DataBase must become a real folder here. Were it linked whole, the files written below would
    // pass through the link into the packaged assets.
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().filename() != "DataBase")
        fs::create_directory_symlink(entry.path(), folder / entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(source / "DataBase"))
      if (entry.path().filename() != "Levels")
        Link(entry.path(), folder / "DataBase" / entry.path().filename().string());
    for (const auto& entry : fs::directory_iterator(source / "DataBase" / "Levels")) {
      const std::string name = entry.path().filename().string();
      // Left out because writing to a linked file would overwrite the packaged file behind the
      // link.
      if (name != "AllLevels.json" && name != "AllUILevels.json")
        Link(entry.path(), folder / "DataBase" / "Levels" / name);
    }
    std::string packList;
    // The comma goes before each record but the first, so an empty vector still gives a valid
    // empty array.
    for (const PackRecord& p : packs)
      packList += std::string(packList.empty() ? "" : ",") + R"({"packType": )" + std::to_string(p.packType) +
                  R"(, "packTitle": ")" + p.packTitle + R"(", "countStarsForOpen": )" +
                  std::to_string(p.countStarsForOpen) + R"(, "spriteUi": "Images/Packs/Pack_FIRST"})";
    folder.Write("DataBase/Levels/AllUILevels.json",
                 R"({"levelPackTemplate": "Prefabs/UI/LevelPack", "allUILevelsInfos": [)" + packList + "]}");
    std::string catalogue;
    for (const LevelRecord& l : levels)
      catalogue += std::string(catalogue.empty() ? "" : ",") + R"({"levelNumber": )" + std::to_string(l.levelNumber) +
                   R"(, "packType": )" + std::to_string(l.packType) +
                   R"(, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 8, "timeForThreeStars": 9,
                       "level": "DataBase/Levels/Level_00", "shape": null, "sprForLevelUI": "Images/Levels/Level_00",
                       "shapePos": [0, 0, 0]})";
    folder.Write("DataBase/Levels/AllLevels.json",
                 R"({"levelUITemplate": "Prefabs/UI/LevelButton", "allLevelsInfos": [)" + catalogue + "]}");
    // Last, so that the root moves only once the folder is complete.
    Use(folder.Path());
  }
  // The body runs before the member folder is destroyed, so the root has left the folder by then.
  ~MenuAssets() { Use(PIGMORA_DEFAULT_ASSETS_DIR); }
  // A copy's destructor would put the default root back while the other object was still in use.
  MenuAssets(const MenuAssets&) = delete;
  MenuAssets& operator=(const MenuAssets&) = delete;

  TestSupport::ScratchFolder folder;

 private:
  static void Link(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to.parent_path());
    if (std::filesystem::is_directory(from))
      std::filesystem::create_directory_symlink(from, to);
    else
      std::filesystem::create_symlink(from, to);
  }
  static void Use(const std::filesystem::path& root) {
    Engine::Resources::SetRoot(root);
    // Resources and texts loaded from the previous root would otherwise still be served; the root
    // is set first so that whatever loads next comes from the new one.
    Engine::Resources::ClearCache();
    Tovik::Pigmora::LocalizationPackage::Current().Reset();
  }
};

}  // namespace MenuTests
