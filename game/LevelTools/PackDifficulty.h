#pragma once
// What the levels of each pack are made of, from two or three colours and two or three moves in
// the first pack to six colours and ten to twelve moves in the last (on a finer liquid): the
// colours on the field, the fewest moves a level must need, its drops, the moves of budget beyond
// the fewest, and how many regions (or rings, for a ring layout) a candidate disc is cut into
// (other shapes take their share of it): the generator draws from these ranges.

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora::LevelTools {

struct PackDifficulty {
  int fewestColours = 2;  // colours on the field: from this
  int mostColours = 2;    // to this
  int moves = 2;          // fewest moves of a level: from this
  int mostMoves = 2;      // to this
  int drops = 80;
  int slack = 1;
  int fewestRegions = 3;
  int mostRegions = 6;
  int fewestRings = 3;
  int mostRings = 4;
  // The force radii and the grid scaled by this (and the density by its inverse square): a
  // finer liquid holds more, smaller blobs in the same view.
  float scale = 1.f;
  // Three stars leave this many seconds a move beyond the time the hint takes: a first play that
  // reads the board before each move.
  double thinkingSecondsPerMove = 2;

  static constexpr int kPacks = Enumerators::kCount<Enumerators::LevelPackTypes>;
  // Throws std::out_of_range for a pack outside 0 to kPacks - 1.
  static const PackDifficulty& Of(int pack);
};

}  // namespace Tovik::Pigmora::LevelTools
