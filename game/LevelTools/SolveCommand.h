#pragma once
// `pigmora-levels solve --level N [--seconds S]`: loads level N in the headless game, lets its
// drops settle for kSettleFrames, and prints the shortest plan of its blob graph (links closer
// than the level's foeRadius.y). Returns 0 when a plan was found within the time, 1 otherwise.

#include <ostream>

namespace Tovik::Pigmora {
struct AllLevelsInfo;
}

namespace Tovik::Pigmora::LevelTools {

struct FieldPlan;

// Frames from entering the game state to the settled field: the frozen start and two seconds.
inline constexpr int kSettleFrames = 31 + 120;

class SolveCommand {
 public:
  static int Run(const AllLevelsInfo& level, double seconds, std::ostream& out);
  // The plan of a settled field in the words `solve` prints.
  static void Print(const FieldPlan& plan, int drops, float linkRadius, double seconds, std::ostream& out);
};

}  // namespace Tovik::Pigmora::LevelTools
