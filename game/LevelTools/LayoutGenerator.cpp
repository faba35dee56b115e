#include "game/LevelTools/LayoutGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

namespace Tovik::Pigmora::LevelTools {

namespace {

// Separate parts of a shape lie this many link radii apart: the colour wave never crosses, and
// the push between colours at their borders does not close the gap.
constexpr float kGapInLinks = 1.6f;

// The hexagonal grid points of spacing `spacing` inside `shape` drawn `size` world units to the
// unit around `middle`.
std::vector<Engine::Vector3> GridInside(const FieldShapeInfo& shape, float size, float spacing, float gap,
                                        Engine::Vector2 middle) {
  std::vector<Engine::Vector3> points;
  const ShapeLengths lengths{gap / size, 0.5f * spacing / size};
  const float rowHeight = spacing * std::sqrt(3.f) / 2.f;
  const int columns = static_cast<int>(std::ceil(size / spacing)) + 1;
  const int rows = static_cast<int>(std::ceil(1.2f * size / rowHeight)) + 1;
  for (int row = -rows; row <= rows; ++row)
    for (int column = -columns; column <= columns; ++column) {
      const float x = (static_cast<float>(column) + static_cast<float>(row & 1) * 0.5f) * spacing,
                  y = static_cast<float>(row) * rowHeight;
      if (shape.contains(x / size, y / size, lengths)) points.push_back({middle.x + x, middle.y + y, 0.f});
    }
  return points;
}

// The `count` grid points of the smallest drawing of the shape that holds them (the points
// farthest from the middle left out when the drawing holds a few more).
std::vector<Engine::Vector3> Fill(const FieldShapeInfo& shape, int count, float spacing, float gap,
                                  Engine::Vector2 middle) {
  float low = 0.f, high = spacing;
  while (static_cast<int>(GridInside(shape, high, spacing, gap, middle).size()) < count) low = high, high *= 2.f;
  for (int step = 0; step < 30; ++step) {
    const float size = 0.5f * (low + high);
    (static_cast<int>(GridInside(shape, size, spacing, gap, middle).size()) < count ? low : high) = size;
  }
  std::vector<Engine::Vector3> points = GridInside(shape, high, spacing, gap, middle);
  std::stable_sort(points.begin(), points.end(), [&](const Engine::Vector3& a, const Engine::Vector3& b) {
    const float ax = a.x - middle.x, ay = a.y - middle.y, bx = b.x - middle.x, by = b.y - middle.y;
    return ax * ax + ay * ay < bx * bx + by * by;
  });
  points.resize(count);
  return points;
}

float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Splits the disc into `rings` rings of equal width around the middle, ring k (from 1) into
// 1 to 2k + 1 arcs from a random start angle; fills `region` and returns the regions made.
int RingsAndArcs(const std::vector<Engine::Vector3>& points, Engine::Vector2 middle, int rings, std::mt19937& random,
                 std::vector<int>& region) {
  float radius = 0;
  for (const Engine::Vector3& p : points) radius = std::max(radius, std::hypot(p.x - middle.x, p.y - middle.y));
  const float width = radius / rings + 1e-4f;
  std::vector<int> first(rings), arcs(rings);
  std::vector<float> start(rings);
  int regions = 0;
  for (int k = 0; k < rings; ++k) {
    arcs[k] = k == 0 ? 1 : std::uniform_int_distribution<int>(1, 2 * k + 1)(random);
    start[k] = std::uniform_real_distribution<float>(0.f, 2.f * std::numbers::pi_v<float>)(random);
    first[k] = regions;
    regions += arcs[k];
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float x = points[i].x - middle.x, y = points[i].y - middle.y;
    const int k = std::min(rings - 1, static_cast<int>(std::hypot(x, y) / width));
    float angle = std::atan2(y, x) - start[k];
    while (angle < 0) angle += 2.f * std::numbers::pi_v<float>;
    const int arc = std::min(arcs[k] - 1, static_cast<int>(angle / (2.f * std::numbers::pi_v<float>)*arcs[k]));
    region[i] = first[k] + arc;
  }
  return regions;
}

}  // namespace

std::vector<DropInfo> LayoutGenerator::Make(const LayoutRequest& request, std::uint32_t seed) {
  if (request.drops < 1 || request.regions < 1 || request.regions > request.drops || request.colours < 1)
    throw std::invalid_argument("a layout needs at least one drop, one region per drop at most, and one colour");
  std::mt19937 random(seed);
  const std::vector<Engine::Vector3> points = Fill(FieldShapes::Of(request.shape), request.drops, request.spacing,
                                                   kGapInLinks * request.linkRadius, request.middle);
  std::vector<int> region(points.size());
  int regions = request.regions;
  if (request.rings) {
    regions = RingsAndArcs(points, request.middle, request.regions, random, region);
  } else {
    // Region centres: distinct grid points, drawn at random.
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t i = 0; i < points.size(); ++i) {
      float best = std::numeric_limits<float>::max();
      for (int r = 0; r < request.regions; ++r)
        if (const float d = SquaredDistance(points[i], points[order[r]]); d < best) best = d, region[i] = r;
    }
  }
  const float limit = request.linkRadius * request.linkRadius;
  std::vector<std::set<int>> touching(regions);
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (region[i] != region[j] && SquaredDistance(points[i], points[j]) < limit) {
        touching[region[i]].insert(region[j]);
        touching[region[j]].insert(region[i]);
      }
  // Colour the regions in a random order, each with a random allowed colour.
  std::vector<int> colour(regions, -1);
  std::vector<int> order(regions);
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random);
  for (int r : order) {
    std::vector<int> allowed;
    for (int c = 0; c < request.colours; ++c)
      if (std::none_of(touching[r].begin(), touching[r].end(), [&](int other) { return colour[other] == c; }))
        allowed.push_back(c);
    if (allowed.empty()) {
      // Every colour touches it: it joins a neighbour's blob of a colour drawn at random.
      for (int c = 0; c < request.colours; ++c) allowed.push_back(c);
    }
    colour[r] = allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(random)];
  }
  std::vector<DropInfo> drops;
  for (std::size_t i = 0; i < points.size(); ++i) drops.emplace_back(points[i], colour[region[i]], request.colourSet);
  return drops;
}

}  // namespace Tovik::Pigmora::LevelTools
