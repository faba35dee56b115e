#pragma once
// A component that owns a Box2D body (a rigid body, or a collider without one) and lets the
// world keep the body and the scene object's transform in step.

#include <cstddef>

namespace Engine {

class BodyOwner {
 public:
  virtual ~BodyOwner() = default;
  // The transform's scale changed since the fixtures were built: rebuild them.
  virtual void OnScaleChanged() = 0;
  // The world goes away before the component: forget the body, it is freed with the world.
  virtual void OnWorldDestroyed() = 0;

 private:
  friend class PhysicsWorld;
  std::size_t _bodySlot = static_cast<std::size_t>(-1);  // index in the world's list
};

}  // namespace Engine
