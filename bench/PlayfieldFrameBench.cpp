// One whole playfield frame (pair pass, input rule, bound pass, physics step and the rest of
// the frame loop) over a settled field of 4 colour blobs, and the physics step alone on the
// same field (the playfield's passes run untimed before each step, so the bodies are as
// awake as in play).
//
// Two kinds of field: the level's default density, whose bound circle is smaller than the four
// blobs and presses them together (a larger field is pressed harder: its rim's drops outside
// the circle are a thicker layer), and "enclosed", whose bound circle reaches a drop's spacing
// past the farthest drop, as the shipped levels' circles do, so the field keeps its layout and
// fields of any size are alike.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/PlayfieldWorld.h"
#include "bench/FieldSizes.h"

namespace {

enum class Bound { Default, Enclosed };

void SettledField(PlayfieldWorld& world, int count, Bound bound) {
  BlobLayout::Options options;
  options.count = count;
  options.colours = 4;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  if (bound == Bound::Enclosed) {
    float farthest = 0;
    for (const auto& drop : level.drops) farthest = std::max(farthest, std::hypot(drop.position.x, drop.position.y));
    const float radius = farthest + options.spacing;
    level.density = static_cast<float>(level.drops.size()) / (std::numbers::pi_v<float> * radius * radius);
  }
  world.Start(level);
  world.Frames(120);
}

void BM_PlayfieldFrame(benchmark::State& state, Bound bound) {
  PlayfieldWorld world;
  SettledField(world, static_cast<int>(state.range(0)), bound);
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

void BM_PhysicsStepPlayfield(benchmark::State& state, Bound bound) {
  PlayfieldWorld world;
  SettledField(world, static_cast<int>(state.range(0)), bound);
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

BENCHMARK_CAPTURE(BM_PhysicsStepPlayfield, default, Bound::Default)
    ->Name("BM_PhysicsStep/playfield")
    ->Apply(PlayfieldSizes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PhysicsStepPlayfield, enclosed, Bound::Enclosed)
    ->Name("BM_PhysicsStep/playfield/enclosed")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayfieldFrame, default, Bound::Default)
    ->Name("BM_PlayfieldFrame")
    ->Apply(PlayfieldSizes)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PlayfieldFrame, enclosed, Bound::Enclosed)
    ->Name("BM_PlayfieldFrame/enclosed")
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
