/*
 * Keeps a rigid body's settings in fields and copies them to a Box2D body while one exists, so
 * they can be set before EnsureBody creates it. Awake creates the body and brings in colliders
 * that woke earlier. The body is enabled only while it is simulated and the component is active.
 * Shapes would otherwise decide the mass, so ApplyMass puts the chosen one back after a reset. The
 * body ends through OnDestroy, which gives it back to the world, or OnWorldDestroyed, which only
 * forgets it.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

void Rigidbody2D::SetMass(float mass) {
  _mass = std::max(mass, kMinimumMass);
  ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
  _linearDrag = std::max(drag, 0.f);
  if (_body) _body->SetLinearDamping(_linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  _angularDrag = std::max(drag, 0.f);
  if (_body) _body->SetAngularDamping(_angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
  _gravityScale = scale;
  if (_body) _body->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  _freezeRotation = freeze;
  if (_body) {
    _body->SetFixedRotation(freeze);  // resets the mass from the shapes
    ApplyMass();
  }
}

void Rigidbody2D::SetSimulated(bool simulated) {
  _simulated = simulated;
  UpdateEnabled();
}

// Without a body this is the kept velocity: the one last set, or the one OnDestroy saved.
Vector2 Rigidbody2D::Velocity() const {
  if (!_body) return _velocity;
  const b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  _velocity = velocity;
  if (_body) _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : 0.f; }

// Box2D turns in radians, so 180 degrees per second goes in as pi. Unlike the linear velocity, no
// value is kept for a body made later.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (_body) _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::Position() const {
  if (!_body) return GetTransform().Position();
  const b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::Rotation() const { return _body ? _body->GetAngle() * Mathf::Rad2Deg : GetTransform().Rotation(); }

bool Rigidbody2D::IsAwake() const { return _body && _body->IsAwake(); }

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!_body || !_body->IsEnabled()) return;  // frozen: the kept velocity must not change
  const b2Vec2 f(force.x, force.y);
  if (mode == ForceMode2D::Impulse)
    _body->ApplyLinearImpulseToCenter(f, true);
  else
    _body->ApplyForceToCenter(f, true);
}

// Only stores the values, with the same lower limits as the setters. They reach Box2D when
// EnsureBody builds the body, so Load has to come before that.
void Rigidbody2D::Load(const nlohmann::json& fields, TemplateContext& context) {
  _mass = std::max(context.Float(fields, "mass", _mass), kMinimumMass);
  _linearDrag = std::max(context.Float(fields, "linearDrag", _linearDrag), 0.f);
  _angularDrag = std::max(context.Float(fields, "angularDrag", _angularDrag), 0.f);
  _gravityScale = context.Float(fields, "gravityScale", _gravityScale);
  _simulated = context.Bool(fields, "simulated", _simulated);
  _freezeRotation = context.Bool(fields, "freezeRotation", _freezeRotation);
}

// Later calls return the same body, so it doesn't matter whether Awake or another caller comes
// first. Creating one during the physics step throws, from PhysicsWorld::CreateBody.
b2Body* Rigidbody2D::EnsureBody() {
  if (_body) return _body;
  _world = &PhysicsWorld::Current();
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.linearDamping = _linearDrag;
  definition.angularDamping = _angularDrag;
  definition.gravityScale = _gravityScale;
  definition.fixedRotation = _freezeRotation;
  definition.linearVelocity.Set(_velocity.x, _velocity.y);
  // Starts disabled, so the mass is in place before UpdateEnabled decides whether the body takes
  // part.
  definition.enabled = false;
  _body = _world->CreateBody(definition, *this, GetTransform(), true);
  ApplyMass();
  UpdateEnabled();
  return _body;
}

void Rigidbody2D::Awake() {
  EnsureBody();
  // Colliders that woke before this body made static bodies of their own: move them here.
  for (const auto& c : Object().Components())
    if (auto* collider = dynamic_cast<Collider2D*>(c.get()); collider && !collider->AttachedRigidbody())
      collider->Reattach();
}

// UpdateEnabled asks IsActiveAndEnabled, so that must already give the new state when either of
// these two runs.
void Rigidbody2D::OnEnable() { UpdateEnabled(); }
void Rigidbody2D::OnDisable() { UpdateEnabled(); }

void Rigidbody2D::OnDestroy() {
  if (!_body) return;
  for (Collider2D* c : _colliders) c->ForgetBody();  // their fixtures go with the body
  _colliders.clear();
  // Read while the body still exists; once `_body` is null, Velocity() can only return this field.
  _velocity = Velocity();
  _world->DestroyBody(*this);
  _body = nullptr;
}

void Rigidbody2D::UpdateEnabled() {
  if (_body) _body->SetEnabled(_simulated && IsActiveAndEnabled());
}

void Rigidbody2D::AddCollider(Collider2D* collider) {
  // A collider added twice is listed once, so the loops over `_colliders` handle it once.
  if (std::find(_colliders.begin(), _colliders.end(), collider) == _colliders.end()) _colliders.push_back(collider);
}

void Rigidbody2D::RemoveCollider(Collider2D* collider) { std::erase(_colliders, collider); }

void Rigidbody2D::ApplyMass() {
  if (!_body) return;
  _body->ResetMassData();  // centre and inertia from the shapes at density 1
  b2MassData data;
  _body->GetMassData(&data);
  // Inertia about the body origin scales with mass for a fixed shape.
  data.I = data.mass > 0 ? data.I * (_mass / data.mass) : 0;
  // Comes after the inertia, which needs the shapes' own mass: mass 2 with inertia 3 and a `_mass`
  // of 6 gives inertia 3 * (6 / 2) = 9.
  data.mass = _mass;
  _body->SetMassData(&data);
}

// Called while the world walks its body list. The loop here walks `_colliders`, so a rebuild must
// not add to or remove from that list.
void Rigidbody2D::OnScaleChanged() {
  for (Collider2D* c : _colliders) c->RebuildIfScaled();
}

// No DestroyBody here, as the dying world frees the body itself. With `_body` null, a later
// OnDestroy returns at once and never touches the lost world.
void Rigidbody2D::OnWorldDestroyed() {
  for (Collider2D* c : _colliders) c->ForgetBody();
  _colliders.clear();
  _body = nullptr;
  _world = nullptr;
}

}  // namespace Engine
