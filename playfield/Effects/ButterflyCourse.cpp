/*
 * Start picks a drift direction once from the butterfly's position, turns the butterfly along it
 * and subscribes Fly to the frame updates. The position must therefore be set before Start runs.
 */
#include "playfield/Effects/ButterflyCourse.h"

#include <nlohmann/json.hpp>

#include "engine/render/Animator.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/SmoothDamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace {
// A uniform random point inside the unit sphere.
Engine::Vector3 InsideUnitSphere(Engine::Random& rng) {
  // Draws points in the enclosing cube and rejects those outside the sphere, which keeps the
  // spread even; about half are accepted.
  for (;;) {
    const Engine::Vector3 p{rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f), rng.Range(-1.f, 1.f)};
    if (p.SqrMagnitude() <= 1.f) return p;
  }
}
}  // namespace

void ButterflyCourse::Start() {
  Engine::Random& rng = Engine::Frames::Rng();
  const Engine::Vector3 p = GetTransform().Position();
  const float side = p.x < 0 ? -1.f : 1.f;
  // The sideways push of 4 outweighs the unit vector: from (0, 3, 0) the heading is (4, 1, 0),
  // mostly to the right.
  const Engine::Vector3 heading = p.Normalized() + Engine::Vector3{4.f * side, 0, 0};
  dir = heading.Normalized() * speed + InsideUnitSphere(rng) * randomness;
  // Depth is left to zSpeed alone.
  dir.z = 0;
  GetTransform().SetRotation(Engine::SignedAngle({0, 1}, {dir.x, dir.y}));
  if (anim) anim->Play(kFlapState, 0, rng.Range(0.f, 1.f));
  _frames = Engine::Frames::EveryUpdate([this] { Fly(Engine::Frames::DeltaTime()); });
}

void ButterflyCourse::Fly(float deltaTime) {
  Engine::Transform& t = GetTransform();
  Engine::Vector3 p = t.Position() + Engine::Vector3{0, 0, zSpeed} * deltaTime;
  // The target is moved dir ahead of the butterfly on each frame, so it is never reached and the
  // flight goes on.
  p = Engine::SmoothDamp(p, p + dir, currentVelocity, smoothness, deltaTime);
  t.SetPosition(p);
}

void ButterflyCourse::OnDisable() { _frames.Dispose(); }

void ButterflyCourse::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  zSpeed = context.Float(fields, "zSpeed", zSpeed);
  speed = context.Float(fields, "speed", speed);
  smoothness = context.Float(fields, "smoothness", smoothness);
  randomness = context.Float(fields, "randomness", randomness);
  if (fields.contains("anim")) anim = context.ComponentAt<Engine::Animator>("anim", context.String(fields, "anim", ""));
}
