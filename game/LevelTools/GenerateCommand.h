#pragma once
// `pigmora-levels generate --pack K --count C --seed S [--moves M] --out DIR`: makes candidate
// layouts from seeds S, S + 1, ...; each is put in a scratch copy of the packaged assets as
// one more catalogue level, settled in the headless game and solved; a candidate whose fewest
// moves are M (default K + 2) gets a hint from its plan and a budget of M + 1, and is kept when
// verify wins it by that hint. Kept levels are written under DIR as
//   DataBase/Levels/Generated_K_I.json    the level asset
//   Prefabs/Hints/Generated_K_I.json      its hint template
//   DataBase/Levels/Generated_K.json      their catalogue records, to merge into AllLevels
// Returns 0 when C levels were kept, 1 when the seeds tried ran out first.

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace Tovik::Pigmora::LevelTools {

struct GenerateRequest {
  int pack = 0;
  int count = 1;
  std::uint32_t seed = 1;
  int moves = 0;  // 0: pack + 2
  std::filesystem::path out;
};

class GenerateCommand {
 public:
  // Candidates tried per level asked for before giving up.
  static constexpr int kTriesPerLevel = 40;
  static int Run(const GenerateRequest& request, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools
