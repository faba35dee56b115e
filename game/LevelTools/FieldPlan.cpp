/*
 * Solves a field's blob graph and replays the moves found, turning each into a press and a release
 * position. The colours are stepped forward after each move, because a later press may rely on a
 * blob that an earlier move recoloured.
 */
#include "game/LevelTools/FieldPlan.h"

namespace Tovik::Pigmora::LevelTools {

FieldPlan FieldPlan::Make(const std::vector<FieldDrop>& field, float linkRadius,
                          std::chrono::duration<double> timeLimit) {
  FieldPlan plan;
  plan.graph = BlobGraph::FromField(field, linkRadius);
  const SolveResult result = MoveSolver(plan.graph).Solve(timeLimit);
  plan.solved = result.solved;
  plan.statesSeen = result.statesSeen;
  plan.lowerBound = result.lowerBound;
  std::vector<int> colours;
  for (const Blob& blob : plan.graph.Blobs()) colours.push_back(blob.colour);
  for (const SolverMove& move : result.moves) {
    // Takes the lowest blob id showing the new colour: with colours 2, 5, 5 and a move to 5,
    // source stops at 1.
    int source = 0;
    while (colours[source] != move.to) ++source;  // the solver only uses colours on the field
    plan.moves.push_back({move, field[plan.graph.CentralDrop(source, field)].position,
                          field[plan.graph.CentralDrop(move.blob, field)].position});
    colours = plan.graph.Apply(colours, move);
  }
  return plan;
}

}  // namespace Tovik::Pigmora::LevelTools
