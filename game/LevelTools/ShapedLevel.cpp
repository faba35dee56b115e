#include "game/LevelTools/ShapedLevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "game/LevelTools/FieldShape.h"
#include "game/LevelTools/LayoutGenerator.h"
#include "game/LevelTools/PackDifficulty.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

// Colour sets of the drops (each with six colours).
constexpr int kColourSets = 3;
// Where generated fields lie: a little below the middle of the screen, which the moves counter
// and the star bar at the top leave free.
constexpr Engine::Vector2 kFieldMiddle{0.f, -2.f};
// Same-coloured drops push each other only closer than this (at scale 1): near enough that a
// blob looks like one liquid. Drops are laid out a little beyond it, so nothing pushes inside a
// blob and the field keeps the shape it is drawn in.
constexpr Engine::Vector2 kRepelRadius{0.8f, 1.2f};
constexpr float kRestSpacing = 1.02f;
// Shapes cut into at least this share of a disc's regions may be cut into rings instead.
constexpr float kRingsFromShare = 0.8f;

// The bound circle's density for a layout: the circle reaches a drop's spacing past the
// farthest drop, so it only catches drops that stray from the shape.
float DensityAround(const std::vector<DropInfo>& drops, float spacing) {
  float farthest = 0;
  for (const DropInfo& drop : drops) farthest = std::max(farthest, std::hypot(drop.position.x, drop.position.y));
  const float radius = farthest + spacing;
  return static_cast<float>(drops.size()) / (std::numbers::pi_v<float> * radius * radius);
}

}  // namespace

ShapedLevel ShapedLevel::Make(const PackDifficulty& difficulty, int pack, std::uint32_t seed,
                              const FieldShapeInfo* only) {
  std::mt19937 shape(seed);
  LayoutRequest layout;
  layout.drops =
      static_cast<int>(std::lround(difficulty.drops * std::uniform_real_distribution<float>(0.9f, 1.1f)(shape)));
  std::vector<const FieldShapeInfo*> outlines;
  for (int i = 0; i < FieldShapes::kCount; ++i)
    if (FieldShapes::At(i).mostMoves >= difficulty.moves) outlines.push_back(&FieldShapes::At(i));
  const FieldShapeInfo& drawn = *outlines[std::uniform_int_distribution<std::size_t>(0, outlines.size() - 1)(shape)];
  const FieldShapeInfo& outline = only ? *only : drawn;
  // Rings cut into arcs make many regions: only compact shapes are cut so.
  layout.rings = outline.regionShare >= kRingsFromShare && std::bernoulli_distribution(0.3)(shape);
  const int regions = layout.rings
                          ? std::uniform_int_distribution<int>(difficulty.fewestRings, difficulty.mostRings)(shape)
                          : std::uniform_int_distribution<int>(difficulty.fewestRegions, difficulty.mostRegions)(shape);
  layout.colours = std::uniform_int_distribution<int>(difficulty.fewestColours, difficulty.mostColours)(shape);
  layout.regions = layout.rings
                       ? regions
                       : std::max(2, static_cast<int>(std::lround(static_cast<float>(regions) * outline.regionShare)));
  layout.shape = outline.shape;
  layout.middle = kFieldMiddle;
  layout.colourSet = pack % kColourSets;
  ShapedLevel candidate;
  candidate.colours = layout.colours;
  Level& level = candidate.level;
  const float scale = difficulty.scale;
  level.repelRadius = kRepelRadius * scale;
  level.foeRadius = level.foeRadius * scale;
  layout.spacing = level.repelRadius.y * kRestSpacing;
  layout.linkRadius = level.foeRadius.y;
  level.drops = LayoutGenerator::Make(layout, seed);
  level.density = DensityAround(level.drops, layout.spacing);
  candidate.description = std::string(outline.name) + ", " + std::to_string(layout.drops) + " drops, " +
                          std::to_string(layout.regions) + (layout.rings ? " rings, " : " regions, ") +
                          std::to_string(layout.colours) + " colours";
  return candidate;
}

}  // namespace Tovik::Pigmora::LevelTools
