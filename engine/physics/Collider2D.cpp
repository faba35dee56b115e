/*
 * Ties a collider component to a Box2D fixture. Attach, run on enabling, puts the fixture on the
 * object's rigid body or on a static body of its own, and Detach undoes this on disabling or
 * destruction. A non-null _fixture means attached, and the other methods test it first. Friction
 * and bounciness change the live fixture, while offset, shape and scale changes replace it through
 * Rebuild.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
Vector2 PlaneScale(const Transform& t) {
  const Vector3 s = t.LossyScale();
  return {s.x, s.y};
}
}  // namespace

void Collider2D::SetOffset(Vector2 offset) {
  _offset = offset;
  Rebuild();
}

void Collider2D::SetFriction(float friction) {
  _friction = std::max(friction, 0.f);
  if (_fixture) _fixture->SetFriction(_friction);
}

void Collider2D::SetBounciness(float bounciness) {
  _bounciness = std::clamp(bounciness, 0.f, 1.f);
  if (_fixture) _fixture->SetRestitution(_bounciness);
}

bool Collider2D::OverlapPoint(Vector2 point) const { return _fixture && _fixture->TestPoint(b2Vec2(point.x, point.y)); }

Vector2 Collider2D::ReadVector2(const nlohmann::json& fields, const std::string& name, Vector2 fallback,
                                TemplateContext& context) {
  auto it = fields.find(name);
  if (it == fields.end()) return fallback;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
    context.Fail(name, "must be an array of 2 numbers");
  return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

void Collider2D::Load(const nlohmann::json& fields, TemplateContext& context) {
  _tag = context.String(fields, "tag", _tag);
  _offset = ReadVector2(fields, "offset", _offset, context);
  _friction = std::max(context.Float(fields, "friction", _friction), 0.f);
  // Same limits as the setters: 1.5 is stored as 1.
  _bounciness = std::clamp(context.Float(fields, "bounciness", _bounciness), 0.f, 1.f);
  LoadShape(fields, context);
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

void Collider2D::Attach() {
  if (_fixture) return;
  _world = &PhysicsWorld::Current();
  _rigidbody = Object().GetComponent<Rigidbody2D>();
  if (_rigidbody) {
    _body = _rigidbody->EnsureBody();
    _ownsBody = false;
  } else {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    _body = _world->CreateBody(definition, *this, GetTransform(), false);
    _ownsBody = true;
  }
  CreateFixture();
  if (_rigidbody) {
    _rigidbody->AddCollider(this);
    // Must follow CreateFixture: Box2D recomputes the body's mass from density when a fixture is
    // added, and ApplyMass puts the rigid body's own mass back.
    _rigidbody->ApplyMass();
  }
}

void Collider2D::CreateFixture() {
  _builtScale = PlaneScale(GetTransform());
  // The offset scales with the object: (1, 0) at scale 2 lies 2 units from the body's origin.
  // Box2D clones the shape, so the local one may be freed on return.
  const std::unique_ptr<b2Shape> shape = MakeShape(_builtScale, {_offset.x * _builtScale.x, _offset.y * _builtScale.y});
  b2FixtureDef definition;
  definition.shape = shape.get();
  definition.density = 1;  // the rigid body sets its own mass
  definition.friction = _friction;
  definition.restitution = _bounciness;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  _fixture = _body->CreateFixture(&definition);
}

// Clears its pointers at the end, so OnDestroy after OnDisable finds nothing left to do.
void Collider2D::Detach() {
  if (_body && _fixture) _body->DestroyFixture(_fixture);
  _fixture = nullptr;
  if (_rigidbody) {
    _rigidbody->RemoveCollider(this);
    _rigidbody->ApplyMass();
  } else if (_ownsBody && _body) {
    _world->DestroyBody(*this);
  }
  _rigidbody = nullptr;
  _body = nullptr;
  _ownsBody = false;
}

// Looks up the Rigidbody2D afresh, so the collider moves to whichever body now applies. A detached
// collider stays detached.
void Collider2D::Reattach() {
  if (!_fixture) return;
  Detach();
  Attach();
}

// Makes no Box2D calls, so it suits a body that is freed elsewhere; a later Detach then does
// nothing.
void Collider2D::ForgetBody() {
  _fixture = nullptr;
  _body = nullptr;
  _rigidbody = nullptr;
  _ownsBody = false;
}

void Collider2D::Rebuild() {
  // While detached there is nothing to replace, as Attach will read the current values.
  if (!_fixture) return;
  _body->DestroyFixture(_fixture);
  CreateFixture();
  if (_rigidbody) _rigidbody->ApplyMass();
}

void Collider2D::RebuildIfScaled() {
  // Compares x and y scale alone, so moving or turning the object never rebuilds the fixture.
  if (_fixture && PlaneScale(GetTransform()) != _builtScale) Rebuild();
}

void Collider2D::OnScaleChanged() { RebuildIfScaled(); }

void Collider2D::OnWorldDestroyed() { ForgetBody(); }

}  // namespace Engine
