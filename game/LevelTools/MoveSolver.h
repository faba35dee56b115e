#pragma once
// The fewest moves that make a blob graph one colour, by best-first search (A*) over the
// blobs' colourings with a lower bound of the moves still needed. A move takes any colour present on the
// field and applies it to one blob: the blob and every blob of its colour joined to it through
// touching blobs of that colour take the new colour. The search gives up when the time limit
// is over; a plan it returns is always one of the shortest.

#include <chrono>
#include <cstdint>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/SolverMove.h"

namespace Tovik::Pigmora::LevelTools {

struct SolveResult {
  bool solved = false;            // a shortest plan was found
  std::vector<SolverMove> moves;  // the plan; empty when solved on a one-colour field
  std::int64_t statesSeen = 0;    // colourings reached
};

class MoveSolver {
 public:
  explicit MoveSolver(const BlobGraph& graph) : _graph(graph) {}

  SolveResult Solve(std::chrono::duration<double> timeLimit) const;

  // The colours after `move` is applied to `colours` (one colour per blob).
  std::vector<int> Apply(const std::vector<int>& colours, const SolverMove& move) const;
  // The blob ids joined to `blob` through touching blobs of its colour in `colours`.
  std::vector<int> RegionOf(const std::vector<int>& colours, int blob) const;

 private:
  const BlobGraph& _graph;
};

}  // namespace Tovik::Pigmora::LevelTools
