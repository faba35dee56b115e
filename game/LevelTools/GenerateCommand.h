#pragma once
// `pigmora-levels generate --pack K --count C --seed S [--moves M] [--first N] --out DIR`:
// makes candidate layouts for pack K's difficulty from seeds S, S + 1, ...; each is put alone
// in a scratch copy of the packaged assets, settled in the headless game and solved. A
// candidate with the pack's colours, whole in the view, whose fewest moves are M (default: the
// pack's) gets a hint from its plan and a budget of M + the pack's slack (or --slack), and is
// kept when verify wins it by that hint (with --resist-simple-play, only when greedy play loses
// and random play rarely wins, as `audit` measures them). Kept levels are numbered from N (default: after the last
// shipped level) and written under DIR as
//   DataBase/Levels/Level_NN.json         the level asset
//   Prefabs/Hints/Level_NN.json           its hint template
//   Images/Levels/Level_NN.png            its button picture: the settled level, drawn small
//   DataBase/Levels/Generated_Pack_K.json their catalogue records (the `catalogue` command
//                                         gathers them into AllLevels)
// Returns 0 when C levels were kept, 1 when the seeds tried ran out first.

#include <cstdint>
#include <filesystem>
#include <ostream>

namespace Tovik::Pigmora::LevelTools {

struct GenerateRequest {
  int pack = 0;
  int count = 1;
  std::uint32_t seed = 1;
  int moves = 0;            // 0: the pack's
  int first = -1;           // -1: the shipped catalogue's size
  double solveSeconds = 5;  // candidates the search cannot settle in this are left
  int slack = -1;           // moves of budget beyond the fewest; -1: the pack's
  int tries = 0;            // candidates tried before giving up; 0: kTriesPerLevel a level asked
  // Keep only levels that greedy play and greedy play from the middle lose within the budget
  // and random play wins less than a tenth of the time.
  bool resistSimplePlay = false;
  std::filesystem::path out;
};

class GenerateCommand {
 public:
  // Candidates tried per level asked for before giving up.
  static constexpr int kTriesPerLevel = 60;
  static int Run(const GenerateRequest& request, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools
