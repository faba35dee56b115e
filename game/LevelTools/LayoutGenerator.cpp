#include "game/LevelTools/LayoutGenerator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <set>
#include <stdexcept>

namespace Tovik::Pigmora::LevelTools {

namespace {

// The `count` hexagonal grid points nearest the origin.
std::vector<Engine::Vector3> Disc(int count, float spacing) {
  const int rings = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))) + 2;
  std::vector<Engine::Vector3> points;
  const float rowHeight = spacing * std::sqrt(3.f) / 2.f;
  for (int row = -rings; row <= rings; ++row)
    for (int column = -rings; column <= rings; ++column)
      points.push_back({(column + (row & 1) * 0.5f) * spacing, row * rowHeight, 0.f});
  std::stable_sort(points.begin(), points.end(), [](const Engine::Vector3& a, const Engine::Vector3& b) {
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  });
  points.resize(count);
  return points;
}

float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

std::optional<std::vector<DropInfo>> LayoutGenerator::Make(const LayoutRequest& request, std::uint32_t seed) {
  if (request.drops < 1 || request.regions < 1 || request.regions > request.drops || request.colours < 1)
    throw std::invalid_argument("a layout needs at least one drop, one region per drop at most, and one colour");
  std::mt19937 random(seed);
  const std::vector<Engine::Vector3> points = Disc(request.drops, request.spacing);
  // Region centres: distinct grid points, drawn at random.
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), random);
  std::vector<int> region(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    float best = std::numeric_limits<float>::max();
    for (int r = 0; r < request.regions; ++r)
      if (const float d = SquaredDistance(points[i], points[order[r]]); d < best) best = d, region[i] = r;
  }
  const float limit = request.linkRadius * request.linkRadius;
  std::vector<std::set<int>> touching(request.regions);
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (region[i] != region[j] && SquaredDistance(points[i], points[j]) < limit) {
        touching[region[i]].insert(region[j]);
        touching[region[j]].insert(region[i]);
      }
  // Colour the regions in a random order, each with a random allowed colour.
  std::vector<int> colour(request.regions, -1);
  std::vector<int> regions(request.regions);
  std::iota(regions.begin(), regions.end(), 0);
  std::shuffle(regions.begin(), regions.end(), random);
  for (int r : regions) {
    std::vector<int> allowed;
    for (int c = 0; c < request.colours; ++c)
      if (std::none_of(touching[r].begin(), touching[r].end(), [&](int other) { return colour[other] == c; })) allowed.push_back(c);
    if (allowed.empty()) return std::nullopt;
    colour[r] = allowed[std::uniform_int_distribution<std::size_t>(0, allowed.size() - 1)(random)];
  }
  std::vector<DropInfo> drops;
  for (std::size_t i = 0; i < points.size(); ++i) drops.emplace_back(points[i], colour[region[i]], request.colourSet);
  return drops;
}

}  // namespace Tovik::Pigmora::LevelTools
