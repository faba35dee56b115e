#pragma once
// The fewest moves that make a blob graph one colour, proven. A move takes any colour present on
// the field and applies it to one blob: the blob and every blob of its colour joined to it through
// touching blobs of that colour (its region) take the new colour, and join the touching regions of
// that colour.
//
// The search works on region graphs (touching regions of one colour contracted after every move),
// by iterative deepening on an admissible lower bound of the moves still to go, with a bounded
// table of the states seen (a 64-bit key) that remembers how far each is from a plan. A quick beam
// search gives the first plan, so when the time limit ends the search the result still holds the
// best plan found and the proven lower bound. Memory stays bounded: the table has a fixed size and
// the depth-first search keeps one state per move.

#include <chrono>
#include <cstddef>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/SolveResult.h"

namespace Tovik::Pigmora::LevelTools {

class MoveSolver {
 public:
  // Regions a field may have (contracted at the start); more throws std::invalid_argument.
  static constexpr int kMostRegions = 128;
  // Entries of the table of seen states (24 bytes each).
  static constexpr std::size_t kDefaultTableEntries = std::size_t{1} << 22;

  explicit MoveSolver(const BlobGraph& graph, std::size_t tableEntries = kDefaultTableEntries)
      : _graph(graph), _tableEntries(tableEntries) {}

  SolveResult Solve(std::chrono::duration<double> timeLimit) const;
  // The lower bound of the moves the graph needs as it is (what the search starts from).
  int StartBound() const;

 private:
  const BlobGraph& _graph;
  std::size_t _tableEntries;
};

}  // namespace Tovik::Pigmora::LevelTools
