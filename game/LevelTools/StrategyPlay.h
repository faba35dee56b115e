#pragma once
// Simple ways a player might play a blob graph, for the difficulty audit: how many moves each
// takes to make the field one colour.
// - greedy: each move the recolouring that joins the most drops, anywhere on the field (the drops
//   of the region it makes but for its largest part: a small region taking a large one's colour
//   joins its own drops);
// - greedy from the middle: the region of the middle blob always recoloured, to the colour that
//   joins the most drops (anywhere, as greedy, once the middle's piece is one colour);
// - random: a random region to a random colour of its neighbours.
// Ties go to the region of the lowest blob id, then to the lowest colour, so each strategy but
// random always plays a field the same way.

#include <cstdint>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/FieldDrop.h"

namespace Tovik::Pigmora::LevelTools {

class StrategyPlay {
 public:
  // `middleBlob`: the blob greedy from the middle plays. Blobs without drops count as one drop.
  StrategyPlay(const BlobGraph& graph, int middleBlob);

  // The blob of the drop nearest the mean of the field's drops.
  static int MiddleBlob(const BlobGraph& graph, const std::vector<FieldDrop>& field);

  // Moves to one colour; `most` + 1 when more than `most` would be needed.
  int Greedy(int most) const;
  int GreedyFromMiddle(int most) const;
  // The share of `tries` random plays (seeded from `seed`) that end in one colour within `budget` moves.
  double RandomWinRate(int budget, int tries, std::uint32_t seed) const;

 private:
  const BlobGraph& _graph;
  int _middle;
  std::vector<int> _dropsOfBlob;
};

}  // namespace Tovik::Pigmora::LevelTools
