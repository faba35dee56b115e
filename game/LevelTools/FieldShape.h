#pragma once
// The outlines a generated level's drops fill: a disc, a ring, a serpentine of stripes joined at
// alternate ends, a spiral, two lobes joined by a neck, three islands joined by necks, a heart
// and a comb. Each is drawn in a frame one unit wide on either side of its middle and 1.2 units
// high on either side (the view is taller than wide); the layout scales it to hold its drops,
// keeping its separate parts a gap apart that the colour wave cannot cross.
// Narrow parts (necks, the gaps between stripes and turns) give long, branchy region graphs
// where a disc gives a compact one.

#include <string_view>

namespace Tovik::Pigmora::LevelTools {

enum class FieldShape { Disc, Ring, Serpentine, Spiral, TwoLobes, Islands, Heart, Comb };

// Lengths in world units given in units of the frame, for the drawing at hand: parts that must
// not touch (stripes, turns, teeth) are kept `gap` apart, and necks are at least `drop` wide.
struct ShapeLengths {
  float gap = 0.f;
  float drop = 0.f;
};

struct FieldShapeInfo {
  FieldShape shape;
  std::string_view name;
  // Whether the point (u, v) of the unit frame lies inside the outline.
  bool (*contains)(float u, float v, const ShapeLengths& lengths);
  // The share of a disc's regions it is cut into for the same fewest moves: a long, thin shape
  // has a long region graph, whose far ends take many moves to join.
  float regionShare;
  // The most fewest moves its levels reach while the exact search can still prove them: a
  // compact shape needs so many regions for more that the search runs out of time.
  int mostMoves;
};

class FieldShapes {
 public:
  static constexpr int kCount = 8;
  static const FieldShapeInfo& Of(FieldShape shape);
  static const FieldShapeInfo& At(int index);  // 0 to kCount - 1; throws std::out_of_range
};

}  // namespace Tovik::Pigmora::LevelTools
