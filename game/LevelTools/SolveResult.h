#pragma once
// What a search for the fewest moves of a blob graph found.

#include <cstdint>
#include <vector>

#include "game/LevelTools/SolverMove.h"

namespace Tovik::Pigmora::LevelTools {

struct SolveResult {
  bool solved = false;  // `moves` is proven one of the shortest plans
  std::vector<SolverMove>
      moves;           // the plan (when not solved: the best found, possibly none); empty on a one-colour field
  int lowerBound = 0;  // proven: no plan is shorter (equals the plan's length when solved)
  std::int64_t statesSeen = 0;  // states the search opened
};

}  // namespace Tovik::Pigmora::LevelTools
