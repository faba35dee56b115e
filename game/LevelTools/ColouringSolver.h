#pragma once
// The fewest moves that make a blob graph one colour, by best-first search (A*) over the
// blobs' colourings (a string key per colouring, every colouring kept) with a lower bound of the
// moves still needed. The first exact solver of the level tools, kept as the plain reference the
// region search (MoveSolver) is measured and tested against. A move takes any colour present on the
// field and applies it to one blob: the blob and every blob of its colour joined to it through
// touching blobs of that colour take the new colour. The search gives up when the time limit
// is over; a plan it returns is always one of the shortest.

#include <chrono>
#include <cstdint>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/SolveResult.h"

namespace Tovik::Pigmora::LevelTools {

class ColouringSolver {
 public:
  explicit ColouringSolver(const BlobGraph& graph) : _graph(graph) {}

  SolveResult Solve(std::chrono::duration<double> timeLimit) const;

 private:
  const BlobGraph& _graph;
};

}  // namespace Tovik::Pigmora::LevelTools
