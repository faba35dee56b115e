// The playfield's pair pass over a settled-like field of 4 colour blobs: every pair tested
// (literal) against only the pairs of neighbouring grid cells (grid).

#include <benchmark/benchmark.h>

#include <vector>

#include "playfield/Forces/PairPass.h"
#include "playfield/Layout/BlobLayout.h"
#include "bench/FieldSizes.h"

namespace {

// Adds impulses to velocities as a unit-mass body would.
class VelocityTarget : public IDropPairTarget {
 public:
  std::vector<Engine::Vector2> velocities;
  void Push(int drop, Engine::Vector2 impulse) override { velocities[drop] += impulse; }
  void Colorize(int, int, int) override {}
};

DropPairData FieldOf(int count) {
  BlobLayout::Options options;
  options.count = count;
  options.colours = 4;
  DropPairData data;
  data.Resize(0);
  for (const auto& drop : BlobLayout::Make(options)) {
    data.positions.push_back(drop.position);
    data.colours.push_back(drop.colour);
    data.colourSets.push_back(drop.colourSetNum);
    data.victims.push_back(-1);
  }
  return data;
}

void BM_PairPass(benchmark::State& state, PairPassKind kind) {
  DropPairData data = FieldOf(static_cast<int>(state.range(0)));
  const PairLaws laws = PairLaws::From({1, 2.25f}, 0.5f, {2.25f, 4.84f}, 1.0f);
  VelocityTarget target;
  target.velocities.assign(data.positions.size(), {});
  PairPass pass;
  for (auto _ : state) {
    pass.Run(kind, data, laws, true, target);
    benchmark::DoNotOptimize(target.velocities.data());
  }
  state.counters["drops"] = static_cast<double>(data.Count());
}

}  // namespace

BENCHMARK_CAPTURE(BM_PairPass, literal, PairPassKind::Literal)->Apply(PlayfieldSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PairPass, grid, PairPassKind::Grid)->Apply(PlayfieldSizes)->Unit(benchmark::kMicrosecond);
