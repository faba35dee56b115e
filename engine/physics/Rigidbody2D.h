#pragma once
// A dynamic 2D rigid body. Its scene object's transform follows the body after every
// physics step, and moving the transform moves the body. Colliders on the same object shape
// it; its mass is the one set here whatever their size (like a mass set by hand).
//
// Template fields: "mass" (1), "linearDrag" (0), "angularDrag" (0.05), "gravityScale" (1),
// "simulated" (true), "freezeRotation" (false).

#include <vector>

#include "engine/physics/BodyOwner.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsWorld;

enum class ForceMode2D {
  Force,    // continuous: acts during the next step, velocity change = force / mass * step
  Impulse,  // instantaneous: velocity change = impulse / mass, at once
};

class Rigidbody2D : public Component, public BodyOwner {
 public:
  static constexpr float kMinimumMass = 1e-4f;

  float Mass() const { return _mass; }
  void SetMass(float mass);
  float LinearDrag() const { return _linearDrag; }
  void SetLinearDrag(float drag);
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  float GravityScale() const { return _gravityScale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return _freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // A body that is not simulated stays where it is, takes part in no collision or query,
  // ignores forces and impulses, and keeps its velocity for when it is simulated again.
  bool Simulated() const { return _simulated; }
  void SetSimulated(bool simulated);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  Vector2 Position() const;  // the body's world position
  float Rotation() const;    // degrees
  bool IsAwake() const;

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plumbing for the colliders on this object.
  b2Body* EnsureBody();
  b2Body* Body() const { return _body; }
  // The world of the body, null without one.
  PhysicsWorld* World() const { return _body ? _world : nullptr; }
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  // After the fixtures changed: Box2D derives mass from shape; put the set mass back.
  void ApplyMass();

 private:
  void OnScaleChanged() override;
  void OnWorldDestroyed() override;
  void UpdateEnabled();

  float _mass = 1;
  float _linearDrag = 0;
  float _angularDrag = 0.05f;
  float _gravityScale = 1;
  bool _simulated = true;
  bool _freezeRotation = false;
  Vector2 _velocity{};  // until the body exists
  b2Body* _body = nullptr;
  PhysicsWorld* _world = nullptr;
  std::vector<Collider2D*> _colliders;
};

}  // namespace Engine
