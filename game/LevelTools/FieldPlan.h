#pragma once
// The shortest plan for a field: its blob graph (links closer than `linkRadius`), the solver's
// moves, and for each move a drop position inside the blob it recolours, where a swipe can be
// released.

#include <chrono>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/FieldDrop.h"
#include "game/LevelTools/MoveSolver.h"

namespace Tovik::Pigmora::LevelTools {

struct PlannedMove {
  SolverMove move;
  Engine::Vector3 position{};  // a drop of the recoloured blob
};

struct FieldPlan {
  BlobGraph graph;
  bool solved = false;
  std::vector<PlannedMove> moves;
  std::int64_t statesSeen = 0;

  static FieldPlan Make(const std::vector<FieldDrop>& field, float linkRadius, std::chrono::duration<double> timeLimit);
};

}  // namespace Tovik::Pigmora::LevelTools
