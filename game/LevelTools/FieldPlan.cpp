#include "game/LevelTools/FieldPlan.h"

namespace Tovik::Pigmora::LevelTools {

FieldPlan FieldPlan::Make(const std::vector<FieldDrop>& field, float linkRadius, std::chrono::duration<double> timeLimit) {
  FieldPlan plan;
  plan.graph = BlobGraph::FromField(field, linkRadius);
  const SolveResult result = MoveSolver(plan.graph).Solve(timeLimit);
  plan.solved = result.solved;
  plan.statesSeen = result.statesSeen;
  for (const SolverMove& move : result.moves)
    plan.moves.push_back({move, field[plan.graph.CentralDrop(move.blob, field)].position});
  return plan;
}

}  // namespace Tovik::Pigmora::LevelTools
