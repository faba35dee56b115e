// One whole playfield frame (pair pass, input rule, bound pass, physics step and the rest of
// the frame loop) over a settled field of 4 colour blobs, and the physics step alone on the
// same field (the playfield's passes run untimed before each step, so the bodies are as
// awake as in play).

#include <benchmark/benchmark.h>

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/PlayfieldWorld.h"

namespace {

void SettledField(PlayfieldWorld& world, int count) {
  BlobLayout::Options options;
  options.count = count;
  options.colours = 4;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  world.Start(level);
  world.Frames(120);
}

void BM_PlayfieldFrame(benchmark::State& state) {
  PlayfieldWorld world;
  SettledField(world, static_cast<int>(state.range(0)));
  for (auto _ : state) world.Frames(1);
  state.counters["drops"] = static_cast<double>(state.range(0));
  // Box2D's contacts at the end (pairs of overlapping bounding boxes, and of those the touching
  // ones): a larger field packs tighter, and Box2D's share of the frame grows with them.
  const b2World& box2d = world.Physics().Box2D();
  int touching = 0;
  for (const b2Contact* c = box2d.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
  state.counters["contacts"] = box2d.GetContactCount();
  state.counters["touching"] = touching;
}

void BM_PhysicsStepPlayfield(benchmark::State& state) {
  PlayfieldWorld world;
  SettledField(world, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    world.Liquid().OnUpdate();
    world.Liquid().OnLateUpdate();
    state.ResumeTiming();
    world.Physics().Step();
  }
  state.counters["drops"] = static_cast<double>(state.range(0));
}

}  // namespace

BENCHMARK(BM_PhysicsStepPlayfield)
    ->Name("BM_PhysicsStep/playfield")
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayfieldFrame)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);
