#pragma once
// Candidate level layouts for the generator: drops on a hexagonal grid filling a field shape
// (FieldShape: a disc, a ring, stripes, a spiral, lobes, islands...), split
// into regions around seeded random centres (each drop joins its nearest centre) or into
// rings around the middle (each ring cut into a random number of arcs), and the
// regions coloured in a random order with a random colour no touching region (drops closer than
// the link radius) has yet; a region that every colour touches takes any colour and so joins
// a neighbour's blob. The same seed always gives the same layout.

#include <cstdint>
#include <vector>

#include "game/LevelTools/FieldShape.h"
#include "game/Levels/DropInfo.h"

namespace Tovik::Pigmora::LevelTools {

struct LayoutRequest {
  int drops = 100;          // drops in the disc
  int regions = 5;          // blobs wanted (rings: rings wanted, the middle disc counted)
  int colours = 3;          // colours available (at most this many are used)
  float spacing = 0.8f;     // distance between neighbouring grid points
  float linkRadius = 2.2f;  // the level's foeRadius.y
  int colourSet = 0;
  bool rings = false;  // regions as rings around the middle, each cut into arcs
  FieldShape shape = FieldShape::Disc;
  Engine::Vector2 middle{0.f, 0.f};  // where the shape's middle lies
};

class LayoutGenerator {
 public:
  static std::vector<DropInfo> Make(const LayoutRequest& request, std::uint32_t seed);
};

}  // namespace Tovik::Pigmora::LevelTools
