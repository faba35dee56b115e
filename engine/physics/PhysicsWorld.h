#pragma once
// The 2D physics world of one runtime, on Box2D. It steps once per frame in the physics
// phase (after the fixed-step streams) with a fixed 1/60 s step, so a run is deterministic:
// the same bodies created in the same order with the same pushes end in the same places,
// bit for bit.
//
// Each step first moves the bodies whose scene objects were moved by somebody else since the
// last step (Transform::ChangeCount), then steps, then writes every simulated body's pose
// back to its transform. Queries see the transforms as they are when the query runs.
//
// The write-back also keeps, in one flat array by body slot, each bound transform's world
// position as it leaves the step: while no transform changes and no body comes or goes, a pass
// over many bodies reads them from there instead of from every scene object (PosesCurrent).
//
// The host creates one world per runtime, after the runtime and before any scene object
// with a rigid body or a collider; Rigidbody2D and the colliders find it through Current().

#include <box2d/b2_world.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Subscription.h"

class b2Body;
struct b2BodyDef;

namespace Engine {

namespace detail {
// Links Box2D's free profiling timers into the program (FreeBox2DTimers.cpp).
void KeepFreeBox2DTimers();
}  // namespace detail

class BodyOwner;
class Collider2D;
class Runtime;
class Transform;

class PhysicsWorld {
 public:
  static constexpr float kStep = 1.0f / 60.0f;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  // What an "unlimited" ray covers: far beyond any scene of the game, short enough that
  // Box2D's single-precision ray maths stays exact to well under a millimetre.
  static constexpr float kUnlimitedDistance = 1.0e4f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Runtime& runtime);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current runtime; the first one constructed.
  static PhysicsWorld& Current();
  static bool HasCurrent();

  // Global gravity; zero unless set.
  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);

  // One step (the frame's physics phase calls it).
  void Step();
  // Moves the bodies of transforms moved since the last step; queries do this themselves.
  void SyncTransforms();

  // Queries against every collider of a simulated body and every static collider.
  // A ray's direction needn't be normalised; a zero direction or a zero length asks for the
  // colliders under the origin. A ray starting inside a collider reports it at distance 0.
  // Hits are sorted by distance; the *All forms fill `hits` (cleared first) and return the count.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity);
  int RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits);
  std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity);
  RaycastHit2D Linecast(Vector2 start, Vector2 end);
  int LinecastAll(Vector2 start, Vector2 end, std::vector<RaycastHit2D>& hits);
  std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end);
  // The colliders that contain `point`.
  Collider2D* OverlapPoint(Vector2 point);
  int OverlapPointAll(Vector2 point, std::vector<RaycastHit2D>& hits);

  // Plumbing for the physics components.
  b2World& Box2D() { return _world; }
  // A body at the transform's pose, kept in step with it. `followsBody`: the transform takes
  // the body's pose after each step (dynamic bodies); otherwise only the reverse.
  b2Body* CreateBody(const b2BodyDef& definition, BodyOwner& owner, Transform& transform, bool followsBody);
  void DestroyBody(BodyOwner& owner);
  std::size_t BodyCount() const { return _bodies.size(); }

  // Grows on every body created or destroyed in any world, and on every world made or gone: while
  // it stands, each owner keeps its slot and its Box2D body.
  static std::uint64_t LayoutVersion() { return s_layoutVersion; }
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
  // The owner's place in this world's body list, kNoSlot without a body.
  static std::size_t SlotOf(const BodyOwner& owner);
  // The world position of the transform of the body in each slot, as the last step left it,
  // exactly what Transform::Position() returns, while PosesCurrent(): no transform has changed,
  // no object been re-parented and no body come or gone since. Not current when a body's
  // transform lies under another body's, whose write-back could move it after it was read.
  bool PosesCurrent() const;
  const Vector3* Poses() const { return _poses.data(); }

 private:
  struct Binding {
    BodyOwner* owner;
    b2Body* body;
    Transform* transform;
    std::uint32_t seenChanges;
    Vector2 scale;
    bool followsBody;
  };

  void PullMovedTransforms();
  void PushPoses();
  // Appends the colliders containing `point` as hits with distance 0.
  void CollectUnder(Vector2 point, Vector2 rayDirection, std::vector<RaycastHit2D>& hits);

  static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();
  inline static std::uint64_t s_layoutVersion = 0;

  b2World _world;
  std::vector<Binding> _bodies;
  std::vector<Vector3> _poses;  // by slot, see Poses()
  // Transform::Generation() when Poses() were written, kNever when they are not to be used.
  std::uint64_t _posesGeneration = kNever;
  // Transform::Generation() when every binding had seen its transform's changes: while it
  // stands, there is nothing to pull.
  std::uint64_t _pulledGeneration = kNever;
  SubscriptionSet _subscriptions;
};

}  // namespace Engine
