/*
 * Builds one hexagonal disc of points large enough for the biggest blob, then stamps it around a
 * ring of centres, one per colour. Smaller blobs use the front of the same disc, which is sorted
 * from the centre outwards.
 */
#include "playfield/Layout/BlobLayout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace BlobLayout {

namespace {

// The `count` points of a hexagonal lattice nearest its origin, nearest first.
std::vector<Engine::Vector2> HexDisc(int count, float spacing) {
  const float rowHeight = spacing * std::sqrt(3.0f) / 2;
  const float radius = spacing * (std::sqrt(static_cast<float>(count) / 3.0f) + 2);
  const int rows = static_cast<int>(radius / rowHeight) + 1;
  const int columns = static_cast<int>(radius / spacing) + 1;
  std::vector<Engine::Vector2> points;
  // `r & 1` is 1 for negative odd rows too, so odd rows on both sides of the origin shift by half
  // a spacing.
  for (int r = -rows; r <= rows; ++r)
    for (int c = -columns; c <= columns; ++c) points.push_back({(c + (r & 1) * 0.5f) * spacing, r * rowHeight});
  std::stable_sort(points.begin(), points.end(),
                   [](Engine::Vector2 a, Engine::Vector2 b) { return a.SqrMagnitude() < b.SqrMagnitude(); });
  points.resize(std::min<std::size_t>(points.size(), static_cast<std::size_t>(count)));
  return points;
}

}  // namespace

std::vector<Tovik::Pigmora::DropInfo> Make(const Options& o) {
  if (o.count < 0 || o.colours < 1)
    throw std::invalid_argument("BlobLayout needs a drop count of 0 or more and at least one colour");
  const int largest = (o.count + o.colours - 1) / o.colours;
  const auto disc = HexDisc(largest, o.spacing);
  const float blobRadius = disc.empty() ? 0 : disc.back().Magnitude() + o.spacing / 2;
  // Neighbouring centres lie 2 * ring * sin(PI / colours) apart, which this makes two blob radii
  // plus the gap. A single blob sits at the origin, avoiding a sine near zero.
  const float ring = o.colours == 1 ? 0 : (blobRadius + o.gap / 2) / std::sin(Engine::Mathf::PI / o.colours);

  std::vector<Tovik::Pigmora::DropInfo> drops;
  drops.reserve(o.count);
  for (int colour = 0; colour < o.colours; ++colour) {
    // Ten drops in four colours give 3, 3, 2, 2; `largest` is 3, so `disc[k]` stays in range.
    const int inBlob = o.count / o.colours + (colour < o.count % o.colours ? 1 : 0);
    const float angle = Engine::Mathf::PI / 4 + 2 * Engine::Mathf::PI * colour / o.colours;
    const Engine::Vector2 centre{ring * std::cos(angle), ring * std::sin(angle)};
    for (int k = 0; k < inBlob; ++k) {
      const Engine::Vector2 p = centre + disc[k];
      drops.emplace_back(Engine::Vector3{p.x, p.y, 0}, colour, o.colourSetNum);
    }
  }
  return drops;
}

}  // namespace BlobLayout
