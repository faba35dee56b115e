#pragma once
// A force field for particles: while enabled on an active object it acts on every particle
// system whose `externalForces` is on (through ParticleSystem::AddForce), each step.
//
//   Sphere  a point attractor: inside the sphere of radius `endRange` around the object
//           (stretched by the object's scale, turned with it) particles accelerate towards the
//           centre by `gravity` x (distance / radius): a spring, so they gather and settle.
//   Tube    a cylinder of radius `endRange` from the object's position along its up axis for
//           `length` units (also scaled and turned with the object); inside, particles
//           accelerate towards the axis the same way, so the tube keeps them on the line.
//
// Inside either shape `direction` adds a constant acceleration along the object's own axes
// (x: right, y: up), and `drag` slows particles by that fraction per second. Beyond the
// shape nothing acts. Units are world units and seconds.
//
// Template fields: "shape" ("sphere" / "tube"), "endRange", "length", "gravity",
// "direction" ([x, y]), "drag".

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace Engine {

class ParticleForceField : public Component, public ParticleForce {
 public:
  enum class Shape { Sphere, Tube };

  Shape shape = Shape::Sphere;
  float endRange = 1.f;
  float length = 1.f;
  float gravity = 0.f;
  Vector2 direction{0, 0};
  float drag = 0.f;

  // Whether a world point lies inside the field's shape now.
  bool Contains(Vector2 world) const;

  void Apply(ParticleSystem& system, Particle* particles, int count, float deltaTime) override;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  ~ParticleForceField() override { _registration.Dispose(); }

 private:
  Subscription _registration;
};

}  // namespace Engine
