#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include <stdexcept>

#include "engine/physics/BodyOwner.h"
#include "engine/runtime/Prefetch.h"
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
  ++s_layoutVersion;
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
    b.owner->_bodySlot = kNoSlot;
    b.transform->RemoveBoundBody();
    b.owner->OnWorldDestroyed();
  }
  _bodies.clear();
  ++s_layoutVersion;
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
  transform.AddBoundBody();
  ++s_layoutVersion;
  _posesGeneration = kNever;
  return body;
}

void PhysicsWorld::DestroyBody(BodyOwner& owner) {
  const std::size_t slot = owner._bodySlot;
  if (slot >= _bodies.size() || _bodies[slot].owner != &owner) return;
  _world.DestroyBody(_bodies[slot].body);
  _bodies[slot].transform->RemoveBoundBody();
  // Swap with the last: O(1), and the order of the others stays what it was.
  if (slot + 1 != _bodies.size()) {
    _bodies[slot] = _bodies.back();
    _bodies[slot].owner->_bodySlot = slot;
  }
  _bodies.pop_back();
  owner._bodySlot = kNoSlot;
  ++s_layoutVersion;
  _posesGeneration = kNever;
}

std::size_t PhysicsWorld::SlotOf(const BodyOwner& owner) { return owner._bodySlot; }

bool PhysicsWorld::PosesCurrent() const { return _posesGeneration == Transform::Generation(); }

void PhysicsWorld::PullMovedTransforms() {
  // No transform has changed since every binding saw its own: nothing to read of any of them.
  const std::uint64_t generation = Transform::Generation();
  if (generation == _pulledGeneration) return;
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
  // A rebuild that moved a transform may have moved one already passed: look again next time.
  _pulledGeneration = Transform::Generation() == generation ? generation : kNever;
}

void PhysicsWorld::PushPoses() {
  const std::uint64_t pulled = _pulledGeneration;
  std::uint64_t written = 0;
  // A written transform that another body shares leaves that body's binding behind; one that
  // lies under another body's transform may be moved after its position was read.
  bool shared = false, nested = false;
  _poses.resize(_bodies.size());
  const std::size_t count = _bodies.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The bodies and transforms lie scattered: ask for those of a few steps ahead.
    if (const std::size_t ahead = i + kPrefetchAhead; ahead < count) {
      Prefetch(_bodies[ahead].body);
      const Transform* t = _bodies[ahead].transform;
      Prefetch(t);
      Prefetch(reinterpret_cast<const char*>(t) + sizeof(Transform) - 1);
    }
    Binding& b = _bodies[i];
    Transform& t = *b.transform;
    if (b.followsBody && b.body->IsEnabled()) {
      const b2Vec2 p = b.body->GetPosition();
      t.SetPosition({p.x, p.y, t.Position().z});
      t.SetRotation(b.body->GetAngle() * Mathf::Rad2Deg);
      b.seenChanges = t.ChangeCount();
      ++written;
      shared = shared || t.BoundBodies() > 1;
    }
    for (const Transform* up = t.Parent(); up && !nested; up = up->Parent()) nested = up->BoundBodies() > 0;
    _poses[i] = t.Position();
  }
  const std::uint64_t generation = Transform::Generation();
  _posesGeneration = nested ? kNever : generation;
  // Each write-back changes its transform twice (position and turn); when nothing else changed
  // one since the pull, every binding has seen its transform's changes.
  _pulledGeneration = pulled != kNever && !shared && generation == pulled + 2 * written ? generation : kNever;
}

void PhysicsWorld::SyncTransforms() { PullMovedTransforms(); }

void PhysicsWorld::Step() {
  PullMovedTransforms();
  _world.Step(kStep, kVelocityIterations, kPositionIterations);
  PushPoses();
}

}  // namespace Engine
