#pragma once
// `pigmora-levels catalogue --from DIR`: gathers the records `generate` wrote under DIR
// (DataBase/Levels/Generated_Pack_K.json, one file per pack) into the two level catalogues
// beside them: DataBase/Levels/AllLevels.json with every level, numbered 0 to N - 1 in pack
// order, and DataBase/Levels/AllUILevels.json with one pack per file, titled by its pack
// type, pictured by Images/Packs/Pack_<title>, and opened by kStarsPerPackToFollow stars a
// pack less five (0, 15, 35, 55, ...): a player who wins every level with two stars follows.
// The templates named at the catalogues' tops are kept from the packaged ones. Returns 0 when
// written, 1 when a pack file is missing or its levels are not numbered on from the last.

#include <filesystem>
#include <ostream>

namespace Tovik::Pigmora::LevelTools {

class CatalogueCommand {
 public:
  static constexpr int kStarsPerPackToFollow = 20;  // two stars for each of ten levels
  // Stars that open pack `pack`.
  static int StarsToOpen(int pack) { return pack == 0 ? 0 : kStarsPerPackToFollow * pack - 5; }
  static int Run(const std::filesystem::path& from, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools
