#pragma once
// `pigmora-levels audit [--level N]... [--pack K] [--json]`: how hard each level is, measured on
// its settled field: the fewest moves (par, proven by the exact solver), the budget, and how
// simple strategies fare within the budget (greedy, greedy from the middle, and the share of
// seeded random plays won; see StrategyPlay), whether the settled field lies in the view, and a
// digest of the level's files (LevelDigest). One line a level and a summary a pack, or one JSON
// document for tools. Returns 1 when a level's par could not be proven in time, 0 otherwise.

#include <ostream>
#include <vector>

namespace Tovik::Pigmora::LevelTools {

struct AuditRequest {
  std::vector<int> levels;  // none: every level (of `pack` when given)
  int pack = -1;
  bool json = false;
  double solveSeconds = 60;
  int randomTries = 1000;
};

class AuditCommand {
 public:
  static int Run(const AuditRequest& request, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools
