/*
 * Decides whether a point of the unit frame lies inside one of eight outlines, and holds the table
 * that pairs each test with its shape's figures. The tests keep no state: the answer depends on
 * the point and the lengths alone. Callers reach them through FieldShapes, which uses the enum's
 * value as the table index. Where strokes run side by side, a larger gap thins them, down to a
 * floor set by the drop length.
 */
#include "game/LevelTools/FieldShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Tovik::Pigmora::LevelTools {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Squared(float u, float v) { return u * u + v * v; }

// Distance from (u, v) to the segment from (ax, ay) to (bx, by).
float SegmentDistance(float u, float v, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  // The projection is clamped to the segment's ends. The ends must differ, or this divides zero by
  // zero.
  const float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
  return std::sqrt(Squared(u - ax - t * dx, v - ay - t * dy));
}

// Dividing v by 1.15 stretches the circle, so it reaches 1.15 up and down but 1 sideways.
bool Disc(float u, float v, const ShapeLengths&) { return Squared(u, v / 1.15f) < 1.f; }

bool Ring(float u, float v, const ShapeLengths&) {
  // This r is a squared radius, hence the squared 0.45 for the hole.
  const float r = Squared(u, v / 1.15f);
  return r < 1.f && r > 0.45f * 0.45f;
}

// Four stripes across, each joined to the next at alternate ends: one long path.
bool Serpentine(float u, float v, const ShapeLengths& lengths) {
  constexpr std::array<float, 4> kRows{-0.9f, -0.3f, 0.3f, 0.9f};
  // Rows lie 0.6 apart, so taking half the gap off each side leaves the gap between them: a gap of
  // 0.2 gives a half thickness of 0.2, and the lowest two stripes end at -0.7 and start at -0.5.
  const float halfThickness = std::max(0.3f - 0.5f * lengths.gap, lengths.drop);
  if (std::abs(u) > 1.f) return false;
  for (float row : kRows)
    if (std::abs(v - row) < halfThickness) return true;
  for (int joint = 0; joint < 3; ++joint) {
    // Joints 0 and 2 are on the right and joint 1 on the left, each as wide as a stripe is thick.
    const bool right = joint % 2 == 0;
    if ((right ? u > 1.f - 2.f * halfThickness : u < 2.f * halfThickness - 1.f) && v > kRows[joint] &&
        v < kRows[joint + 1])
      return true;
  }
  return false;
}

// Two turns of a spiral stroke around a small middle disc.
bool Spiral(float u, float v, const ShapeLengths& lengths) {
  constexpr float kStart = 0.12f, kGrowthPerTurn = 0.44f;
  // Successive turns run 0.44 apart along a ray, so a stroke of 0.44 less the gap leaves the gap
  // free.
  const float halfWidth = std::max(0.5f * (kGrowthPerTurn - lengths.gap), lengths.drop);
  const float r = std::sqrt(Squared(u, v / 1.15f));
  if (r < kStart + halfWidth) return true;
  float angle = std::atan2(v, u);
  // Brings the angle into 0 to 2 pi, so the stroke's radius grows steadily through a turn. Half a
  // turn round, the middle of the stroke is at 0.34 on the first turn and 0.78 on the second.
  if (angle < 0) angle += 2 * kPi;
  for (int turn = 0; turn < 2; ++turn) {
    const float along = kStart + kGrowthPerTurn * (angle / (2 * kPi) + static_cast<float>(turn));
    if (std::abs(r - along) < halfWidth) return true;
  }
  return false;
}

// Two discs side by side, a narrow neck between them.
bool TwoLobes(float u, float v, const ShapeLengths& lengths) {
  constexpr float kLobe = 0.5f;
  const float neck = std::max(0.08f, 1.2f * lengths.drop);
  // Taking the absolute u tests both lobes at once. They would meet only at the origin, which the
  // strict comparison leaves out, so the neck is what joins them.
  return Squared(std::abs(u) - kLobe, v / 1.3f) < kLobe * kLobe || (std::abs(u) < kLobe && std::abs(v) < neck);
}

// Three islands, the top one joined to each lower one by a narrow neck.
bool Islands(float u, float v, const ShapeLengths& lengths) {
  constexpr float kIsland = 0.4f;
  const float neck = std::max(0.06f, 1.2f * lengths.drop);
  constexpr std::array<std::array<float, 2>, 3> kCentres{{{0.f, 0.72f}, {-0.58f, -0.55f}, {0.58f, -0.55f}}};
  for (const auto& c : kCentres)
    if (Squared(u - c[0], v - c[1]) < kIsland * kIsland) return true;
  // No neck links the two lower islands, so a way between them leads through the top one.
  return SegmentDistance(u, v, kCentres[0][0], kCentres[0][1], kCentres[1][0], kCentres[1][1]) < neck ||
         SegmentDistance(u, v, kCentres[0][0], kCentres[0][1], kCentres[2][0], kCentres[2][1]) < neck;
}

// The classic sextic heart, point down.
bool Heart(float u, float v, const ShapeLengths&) {
  const float x = u * 1.15f, y = v * 1.05f + 0.15f;
  // Above the middle the x and y product below is positive and swells the outline into two lobes;
  // under it the product is negative and narrows the outline to the point.
  const float s = x * x + y * y - 1.f;
  return s * s * s - x * x * y * y * y < 0.f;
}

// Four teeth standing on a bar.
bool Comb(float u, float v, const ShapeLengths& lengths) {
  constexpr std::array<float, 4> kTeeth{-0.85f, -0.28f, 0.28f, 0.85f};
  const float halfTooth = std::max(0.285f - 0.5f * lengths.gap, lengths.drop);
  if (std::abs(u) > 1.f || std::abs(v) > 1.15f) return false;
  // The bounds test above must come first, or the bar would run on downwards without end.
  if (v < -0.85f) return true;
  for (float tooth : kTeeth)
    if (std::abs(u - tooth) < halfTooth) return true;
  return false;
}

// Entries must stand in the enum's order, since lookup goes by position and does not compare the
// shape member.
constexpr std::array<FieldShapeInfo, FieldShapes::kCount> kShapes{{
    {FieldShape::Disc, "disc", Disc, 1.f, 8},
    {FieldShape::Ring, "ring", Ring, 0.8f, 10},
    {FieldShape::Serpentine, "serpentine", Serpentine, 0.35f, 99},
    {FieldShape::Spiral, "spiral", Spiral, 0.35f, 99},
    {FieldShape::TwoLobes, "two lobes", TwoLobes, 0.9f, 9},
    {FieldShape::Islands, "islands", Islands, 0.8f, 9},
    {FieldShape::Heart, "heart", Heart, 1.f, 8},
    {FieldShape::Comb, "comb", Comb, 0.4f, 99},
}};

}  // namespace

const FieldShapeInfo& FieldShapes::At(int index) {
  if (index < 0 || index >= kCount)
    throw std::out_of_range("field shape " + std::to_string(index) + " is not one of 0 to " +
                            std::to_string(kCount - 1));
  return kShapes[index];
}

// Goes through At, so a value cast from outside the enum's range throws as well.
const FieldShapeInfo& FieldShapes::Of(FieldShape shape) { return At(static_cast<int>(shape)); }

}  // namespace Tovik::Pigmora::LevelTools
