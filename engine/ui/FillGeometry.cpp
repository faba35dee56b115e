/*
 * Computes the polygons that cover part of a rectangle. Both functions clamp the amount to 0..1
 * and return an empty polygon for zero, so callers must check the count. StripFill moves one side
 * of the rectangle, while RadialFill lists the centre first and then points along the border in
 * sweep order.
 */
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace Engine::UI {

FillPolygon StripFill(const Engine::Rect& r, float amount, bool vertical, bool fromEnd) {
  FillPolygon poly;
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return poly;
  float x0 = r.x, x1 = r.XMax(), y0 = r.y, y1 = r.YMax();
  if (!vertical) {
    // For a rectangle from x = 0 to 200 and an amount of 0.25, the strip is 0 to 50, or 150 to 200
    // from the far end.
    const float w = r.width * amount;
    if (fromEnd)
      x0 = x1 - w;
    else
      x1 = x0 + w;
  } else {
    const float h = r.height * amount;
    if (fromEnd)
      y0 = y1 - h;
    else
      y1 = y0 + h;
  }
  poly.points[0] = {x0, y0};
  poly.points[1] = {x1, y0};
  poly.points[2] = {x1, y1};
  poly.points[3] = {x0, y1};
  poly.count = 4;
  return poly;
}

FillPolygon RadialFill(const Engine::Rect& r, float amount, FillSweepStart start, bool clockwise) {
  FillPolygon poly;
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return poly;
  constexpr float kTurn = 2 * Mathf::PI;
  const float startAngle = start == FillSweepStart::Right  ? 0.f
                           : start == FillSweepStart::Top  ? kTurn / 4
                           : start == FillSweepStart::Left ? kTurn / 2
                                                           : 3 * kTurn / 4;
  // Angles grow anticlockwise with y up, so a clockwise sweep subtracts.
  const float sign = clockwise ? -1.f : 1.f;
  const float sweep = amount * kTurn;
  const Vector2 centre = r.Center();
  // A direction's point on the rectangle's edge (through the unit square).
  auto edge = [&](float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    // Scales the larger component to 1: at 45 degrees both are about 0.707, k is about 1.414 and
    // the point lands on the corner.
    const float k = 1.f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2{centre.x + dx * k * r.width * 0.5f, centre.y + dy * k * r.height * 0.5f};
  };
  poly.points[poly.count++] = centre;
  poly.points[poly.count++] = edge(startAngle);
  // The corners passed on the way, in sweep order.
  float offsets[4];
  int corners = 0;
  for (int i = 0; i < 4; ++i) {
    const float cornerAngle = kTurn / 8 + i * kTurn / 4;
    float offset = std::fmod(sign * (cornerAngle - startAngle), kTurn);
    // fmod keeps the sign of its input. Clockwise from the top, the corner at 45 degrees is 45
    // away, while the one at 135 comes out as -45 and becomes 315.
    if (offset < 0) offset += kTurn;
    // Strict bounds leave out corners that coincide with the start or end point. The centre, both
    // ends and four corners make at most 7 points, within kMaxPoints.
    if (offset > 0 && offset < sweep) offsets[corners++] = offset;
  }
  for (int i = 1; i < corners; ++i)  // at most four: insertion sort
    for (int j = i; j > 0 && offsets[j - 1] > offsets[j]; --j) std::swap(offsets[j - 1], offsets[j]);
  for (int i = 0; i < corners; ++i) poly.points[poly.count++] = edge(startAngle + sign * offsets[i]);
  poly.points[poly.count++] = edge(startAngle + sign * sweep);
  return poly;
}

}  // namespace Engine::UI
