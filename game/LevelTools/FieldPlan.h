#pragma once
// The shortest plan for a field: its blob graph (links closer than `linkRadius`), the solver's
// moves, and for each move where a swipe makes it: pressed on a drop that has the new colour
// at that point of the plan, released on a drop of the blob it recolours.

#include <chrono>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/FieldDrop.h"
#include "game/LevelTools/MoveSolver.h"

namespace Tovik::Pigmora::LevelTools {

struct PlannedMove {
  SolverMove move;
  Engine::Vector3 press{};     // a drop of the new colour, as the field is before the move
  Engine::Vector3 position{};  // a drop of the recoloured blob: the release
};

struct FieldPlan {
  BlobGraph graph;
  bool solved = false;             // `moves` is a shortest plan
  std::vector<PlannedMove> moves;  // when not solved: the best plan found
  int lowerBound = 0;              // no plan is shorter
  std::int64_t statesSeen = 0;

  static FieldPlan Make(const std::vector<FieldDrop>& field, float linkRadius, std::chrono::duration<double> timeLimit);
};

}  // namespace Tovik::Pigmora::LevelTools
