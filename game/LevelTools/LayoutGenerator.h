#pragma once
// Candidate level layouts for the generator: drops on a hexagonal grid filling a disc, split
// into regions around seeded random centres (each drop joins its nearest centre), and the
// regions coloured so that no two touching regions (drops closer than the link radius) share a
// colour. The same seed always gives the same layout.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Levels/DropInfo.h"

namespace Tovik::Pigmora::LevelTools {

struct LayoutRequest {
  int drops = 100;         // drops in the disc
  int regions = 5;         // blobs wanted
  int colours = 3;         // colours available (at most this many are used)
  float spacing = 0.8f;    // distance between neighbouring grid points
  float linkRadius = 2.2f; // the level's foeRadius.y
  int colourSet = 0;
};

class LayoutGenerator {
 public:
  // A layout, or nothing when this seed gives no proper colouring with the colours allowed.
  static std::optional<std::vector<DropInfo>> Make(const LayoutRequest& request, std::uint32_t seed);
};

}  // namespace Tovik::Pigmora::LevelTools
