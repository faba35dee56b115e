// Starting a level and ending it again: the playfield builds one scene object, body and frame
// subscription per drop, runs their starts in the first frame, and tears all of it down with
// the scene. Time should grow with the drop count, not with its square.

#include <benchmark/benchmark.h>

#include <optional>

#include "playfield/Layout/BlobLayout.h"
#include "playfield/PlayfieldWorld.h"

namespace {

void BM_LevelStartStop(benchmark::State& state) {
  BlobLayout::Options options;
  options.count = static_cast<int>(state.range(0));
  options.colours = 4;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  for (auto _ : state) {
    std::optional<PlayfieldWorld> world(std::in_place);
    world->Start(level);
    world->Frames(1);
    world.reset();
  }
  state.counters["drops"] = static_cast<double>(state.range(0));
  state.counters["per_drop"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_LevelStartStop)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);
