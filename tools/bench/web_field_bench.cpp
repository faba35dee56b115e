// The liquid surface's field (MetaballField) on its own, for comparing how a build computes it:
// natively, or as WebAssembly with and without its vector lanes (tools/bench/web_field_bench.sh).
// 300 blobs of four colours packed on a hexagonal grid in a disc, each a quarter of the disc,
// resolved with its shading and shadow 100 times a round; prints the quickest round's time per
// frame and a checksum of the pixels. The two browser builds give the same pixels; the native
// build differs from them by one step in three bytes of the 360,000 (its library's rounding).

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/render/MetaballField.h"

using Engine::Color;
using Engine::MetaballField;

int main() {
  constexpr int kSize = 300, kRounds = 5, kFrames = 100;
  constexpr float kRadius = 14.4f, kSpacing = 15.f;
  const Color colours[4] = {{1, 0.35f, 0.37f, 1}, {1, 0.7f, 0, 1}, {0.18f, 0.77f, 0.71f, 1}, {0.24f, 0.49f, 0.85f, 1}};
  struct Place {
    float x, y;
    int colour;
  };
  std::vector<Place> places;
  const float centre = kSize / 2.f, reach = centre - 2 * kRadius;
  for (int row = -20; row <= 20; ++row)
    for (int column = -20; column <= 20; ++column) {
      const float x = centre + (static_cast<float>(column) + (row % 2 ? 0.5f : 0.f)) * kSpacing;
      const float y = centre + static_cast<float>(row) * kSpacing * 0.866f;
      if ((x - centre) * (x - centre) + (y - centre) * (y - centre) > reach * reach) continue;
      places.push_back({x, y, (x < centre ? 0 : 1) + (y < centre ? 0 : 2)});
    }

  MetaballField field;
  MetaballField::Look look;
  look.blobRadius = kRadius;
  look.shadowX = 3, look.shadowY = 4, look.shadowAlpha = 0.3f;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kSize) * kSize * 4);
  std::vector<MetaballField::Blob> blobs;
  double quickest = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      field.Begin(kSize, kSize);
      blobs.clear();
      for (const Place& p : places) blobs.push_back({field.ChannelFor(colours[p.colour]), p.x, p.y, kRadius});
      field.AddBlobs(blobs.data(), static_cast<int>(blobs.size()));
      field.Resolve(look, pixels.data(), kSize * 4);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    quickest = ms / kFrames < quickest ? ms / kFrames : quickest;
  }
  std::uint32_t sum = 0;
  for (std::uint8_t p : pixels) sum = sum * 31 + p;
  std::printf("%zu blobs, %d x %d cells: %.3f ms a frame (pixels %08x)\n", places.size(), kSize, kSize, quickest, sum);
}
