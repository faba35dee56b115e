#pragma once
// One level played by its own hint in the headless game: the hint is spent before the level
// starts, each step is followed with the hintSwipe script command once the field has settled
// from the last move, and the level is then watched until it is won or lost.

#include <string>

namespace Tovik::Pigmora {
struct AllLevelsInfo;
}

namespace Tovik::Pigmora::LevelTools {

struct HintPlayResult {
  int level = 0;
  bool won = false;
  int steps = 0;      // hint steps followed
  int movesUsed = 0;  // moves the budget lost
  int budget = 0;
  double seconds = 0;  // game time from the level's start to the win (or to the end of the watch)
  int stars = 0;       // stars of the play when it ended
  bool WonWithinBudget() const { return won && movesUsed <= budget; }
};

class HintPlay {
 public:
  static HintPlayResult Play(const AllLevelsInfo& level);
};

}  // namespace Tovik::Pigmora::LevelTools
