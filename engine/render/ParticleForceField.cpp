/*
 * Pulls, pushes and slows particles while they are inside a sphere or tube that moves with the
 * object. OnEnable puts the field in the force list of ParticleSystem, whose Simulate calls Apply
 * between ageing and moving its particles; Apply changes velocities and leaves positions alone.
 * The shape is tested in the field's own frame, the pull is worked out in world space, and the
 * result goes back to the space the system simulates in.
 */
#include "engine/render/ParticleForceField.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/render/RenderFields.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
Vector2 Turn(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

namespace {
// A field squashed flat (a zero scale) holds nothing.
bool Flat(const Affine2& m) { return m.a * m.d - m.b * m.c == 0; }
}  // namespace

bool ParticleForceField::Contains(Vector2 world) const {
  const Affine2 field = WorldMatrix(GetTransform());
  if (Flat(field)) return false;
  // In the field's own frame the object's scale is already undone: with endRange 1 and scale 2 the
  // sphere reaches 2 world units.
  const Vector2 l = field.Inverse().Apply(world);
  if (shape == Shape::Sphere) return l.SqrMagnitude() <= endRange * endRange;
  return l.y >= 0 && l.y <= length && std::fabs(l.x) <= endRange;
}

void ParticleForceField::Apply(ParticleSystem& system, Particle* particles, int count, float deltaTime) {
  // endRange divides the distance below, so 0 must leave here.
  if (endRange <= 0 || deltaTime <= 0) return;
  const Affine2 field = WorldMatrix(GetTransform());
  if (Flat(field)) return;
  const Affine2 toField = field.Inverse();
  // Turned but not scaled, so the push is as strong on a large object as on a small one.
  const Vector2 push = Turn(direction, GetTransform().Rotation());
  // Drag 2 over 0.1 s keeps 0.8 of the velocity; the floor of 0 stops a large drag from reversing
  // it.
  const float slow = std::max(0.f, 1.f - drag * deltaTime);
  // Local-space systems: positions through the system's matrix, accelerations back through its inverse.
  const bool local = system.simulationSpace == ParticleSystem::Space::Local;
  const Affine2 systemMatrix = local ? WorldMatrix(system.GetTransform()) : Affine2{};
  const Affine2 toSystem = systemMatrix.Inverse();
  for (int i = 0; i < count; ++i) {
    Particle& p = particles[i];
    const Vector2 world =
        local ? systemMatrix.Apply({p.position.x, p.position.y}) : Vector2{p.position.x, p.position.y};
    const Vector2 l = toField.Apply(world);
    Vector2 pullTo;
    float share;  // distance from the centre or axis as a fraction of the radius
    if (shape == Shape::Sphere) {
      const float r2 = l.SqrMagnitude();
      if (r2 > endRange * endRange) continue;
      pullTo = field.Apply({0, 0});
      share = std::sqrt(r2) / endRange;
    } else {
      if (l.y < 0 || l.y > length || std::fabs(l.x) > endRange) continue;
      // The axis point level with the particle, so the tube pulls towards its axis and not along
      // it.
      pullTo = field.Apply({0, l.y});
      share = std::fabs(l.x) / endRange;
    }
    Vector2 accel = push + (pullTo - world).Normalized() * (gravity * share);
    if (local) accel = toSystem.ApplyVector(accel);
    p.velocity.x = (p.velocity.x + accel.x * deltaTime) * slow;
    p.velocity.y = (p.velocity.y + accel.y * deltaTime) * slow;
  }
}

void ParticleForceField::OnEnable() {
  // A second entry in the list would apply the force twice a step.
  if (!_registration.IsActive()) _registration = ParticleSystem::AddForce(this);
}

// The list holds a bare pointer, so the entry must go before the object does.
void ParticleForceField::OnDisable() { _registration.Dispose(); }

void ParticleForceField::Load(const nlohmann::json& f, TemplateContext& ctx) {
  const std::string s = ctx.String(f, "shape", shape == Shape::Tube ? "tube" : "sphere");
  if (s == "sphere")
    shape = Shape::Sphere;
  else if (s == "tube")
    shape = Shape::Tube;
  else
    ctx.Fail("shape", "must be \"sphere\" or \"tube\"");
  endRange = ctx.Float(f, "endRange", endRange);
  length = ctx.Float(f, "length", length);
  gravity = ctx.Float(f, "gravity", gravity);
  direction = ReadVector2(f, "direction", direction, ctx);
  drag = ctx.Float(f, "drag", drag);
  if (endRange < 0) ctx.Fail("endRange", "must be 0 or more");
  if (length < 0) ctx.Fail("length", "must be 0 or more");
}

}  // namespace Engine
