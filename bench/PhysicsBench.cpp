// Stepping the playfield's bodies: circle drops packed in a disc, each pulled towards the
// centre as the bound force does, so contacts stay dense the whole time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "bench/FieldSizes.h"

namespace {

using namespace Engine;

void BM_PhysicsStep(benchmark::State& state) {
  Runtime runtime;
  SceneManager scenes(runtime);
  scenes.RegisterScene("Main", nullptr);
  scenes.LoadScene("Main");
  PhysicsWorld world(runtime);

  const int count = static_cast<int>(state.range(0));
  constexpr float kRadius = 0.12f;
  // A sunflower spiral: even packing in a disc, one drop diameter apart.
  const float spacing = 2 * kRadius;
  std::vector<Rigidbody2D*> drops;
  for (int i = 0; i < count; ++i) {
    const float r = spacing * 0.55f * std::sqrt(static_cast<float>(i));
    const float a = static_cast<float>(i) * 2.39996323f;
    SceneObject* o = SceneObject::Create("Drop");
    o->GetTransform().SetPosition({r * std::cos(a), r * std::sin(a), 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetLinearDrag(2);
    body->SetFreezeRotation(true);
    o->AddComponent<CircleCollider2D>()->SetRadius(kRadius);
    drops.push_back(body);
  }
  // Settle first, so the timed steps see the packed, touching state.
  for (int i = 0; i < 60; ++i) world.Step();

  for (auto _ : state) {
    for (auto* d : drops) d->AddForce(-d->Position().Normalized() * 0.02f, ForceMode2D::Impulse);
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_PhysicsStep)->Apply(PlayfieldSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
