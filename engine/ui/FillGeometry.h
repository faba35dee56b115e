#pragma once
// The outline of a partly filled image: a horizontal or vertical strip, or the sector of a
// sweep about the centre, as a convex polygon in the image's local space (a fan from the
// first point). Sweep angles are measured on the rectangle stretched to a square, so the
// corners sit at the eighths of a turn whatever the image's shape.

#include "engine/render/RenderTypes.h"

namespace Engine::UI {

enum class FillSweepStart { Bottom, Right, Top, Left };

struct FillPolygon {
  static constexpr int kMaxPoints = 8;
  Vector2 points[kMaxPoints];
  int count = 0;
};

// The strip [start, start + amount] of `r` along x (horizontal) or y; `fromEnd` fills from
// the right or top edge instead.
FillPolygon StripFill(const Engine::Rect& r, float amount, bool vertical, bool fromEnd);
// The sector swept from the `start` edge's midpoint by amount x 360 degrees.
FillPolygon RadialFill(const Engine::Rect& r, float amount, FillSweepStart start, bool clockwise);

}  // namespace Engine::UI
