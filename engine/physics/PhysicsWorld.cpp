#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <stdexcept>

#include "engine/physics/BodyOwner.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {
PhysicsWorld* g_current = nullptr;

Vector2 PlaneScale(const Transform& t) {
  const Vector3 s = t.LossyScale();
  return {s.x, s.y};
}
}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime) : _world(b2Vec2(0, 0)) {
  if (g_current == nullptr) g_current = this;
  // Discrete collision, as rigid bodies have by default in the engines the game was made
  // for: the sub-stepping for fast bodies costs a pass over every contact each step, and
  // the drops are slow and have no walls to tunnel through.
  _world.SetContinuousPhysics(false);
  detail::KeepFreeBox2DTimers();
  _subscriptions += runtime.Phase(FramePhase::PhysicsWorldStep).Subscribe([this] { Step(); });
}

PhysicsWorld::~PhysicsWorld() {
  _subscriptions.Dispose();
  // Components that outlive the world forget their bodies; b2World frees them.
  for (auto& b : _bodies) {
    b.owner->_bodySlot = static_cast<std::size_t>(-1);
    b.owner->OnWorldDestroyed();
  }
  _bodies.clear();
  if (g_current == this) g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (g_current == nullptr)
    throw std::logic_error("No physics world exists: create an Engine::PhysicsWorld for the runtime first");
  return *g_current;
}

bool PhysicsWorld::HasCurrent() { return g_current != nullptr; }

Vector2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = _world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) { _world.SetGravity(b2Vec2(gravity.x, gravity.y)); }

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& definition, BodyOwner& owner, Transform& transform,
                                 bool followsBody) {
  if (_world.IsLocked()) throw std::logic_error("A physics body cannot be created during the physics step");
  b2BodyDef placed = definition;
  const Vector3 p = transform.Position();
  placed.position.Set(p.x, p.y);
  placed.angle = transform.Rotation() * Mathf::Deg2Rad;
  b2Body* body = _world.CreateBody(&placed);
  owner._bodySlot = _bodies.size();
  _bodies.push_back({&owner, body, &transform, transform.ChangeCount(), PlaneScale(transform), followsBody});
  return body;
}

void PhysicsWorld::DestroyBody(BodyOwner& owner) {
  const std::size_t slot = owner._bodySlot;
  if (slot >= _bodies.size() || _bodies[slot].owner != &owner) return;
  _world.DestroyBody(_bodies[slot].body);
  // Swap with the last: O(1), and the order of the others stays what it was.
  if (slot + 1 != _bodies.size()) {
    _bodies[slot] = _bodies.back();
    _bodies[slot].owner->_bodySlot = slot;
  }
  _bodies.pop_back();
  owner._bodySlot = static_cast<std::size_t>(-1);
}

void PhysicsWorld::PullMovedTransforms() {
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    Binding& b = _bodies[i];
    if (b.transform->ChangeCount() == b.seenChanges) continue;
    b.seenChanges = b.transform->ChangeCount();
    const Vector3 p = b.transform->Position();
    const float angle = b.transform->Rotation() * Mathf::Deg2Rad;
    const b2Vec2 bodyPosition = b.body->GetPosition();
    if (bodyPosition.x != p.x || bodyPosition.y != p.y || b.body->GetAngle() != angle)
      b.body->SetTransform(b2Vec2(p.x, p.y), angle);
    const Vector2 scale = PlaneScale(*b.transform);
    if (scale != b.scale) {
      b.scale = scale;
      b.owner->OnScaleChanged();  // may not add or remove bodies
    }
  }
}

void PhysicsWorld::PushPoses() {
  for (Binding& b : _bodies) {
    if (!b.followsBody || !b.body->IsEnabled()) continue;
    const b2Vec2 p = b.body->GetPosition();
    Transform& t = *b.transform;
    t.SetPosition({p.x, p.y, t.Position().z});
    t.SetRotation(b.body->GetAngle() * Mathf::Rad2Deg);
    b.seenChanges = t.ChangeCount();
  }
}

void PhysicsWorld::SyncTransforms() { PullMovedTransforms(); }

void PhysicsWorld::Step() {
  PullMovedTransforms();
  _world.Step(kStep, kVelocityIterations, kPositionIterations);
  PushPoses();
}

}  // namespace Engine
