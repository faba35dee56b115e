/*
 * Passes each call to PhysicsWorld::Current() and keeps no state of its own. A world must
 * therefore exist before the first call: without one, Current() throws std::logic_error. The
 * queries bring bodies up to date with moved transforms before they look, so game code can move an
 * object and query it in the same frame.
 */
#pragma once
// The physics world of the current runtime, for game code:
//   auto hit = Engine::Physics2D::Raycast(origin, direction);
//   Engine::Physics2D::LinecastAll(start, end, hits);

#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine::Physics2D {

inline Vector2 Gravity() { return PhysicsWorld::Current().Gravity(); }
inline void SetGravity(Vector2 gravity) { PhysicsWorld::Current().SetGravity(gravity); }

inline RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = PhysicsWorld::kInfinity) {
  return PhysicsWorld::Current().Raycast(origin, direction, distance);
}
inline std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                            float distance = PhysicsWorld::kInfinity) {
  return PhysicsWorld::Current().RaycastAll(origin, direction, distance);
}
// Fills the caller's vector, so one kept between calls saves the allocation that the returning
// form makes.
inline int RaycastAll(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits) {
  return PhysicsWorld::Current().RaycastAll(origin, direction, distance, hits);
}
inline RaycastHit2D Linecast(Vector2 start, Vector2 end) { return PhysicsWorld::Current().Linecast(start, end); }
inline std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end) {
  return PhysicsWorld::Current().LinecastAll(start, end);
}
inline int LinecastAll(Vector2 start, Vector2 end, std::vector<RaycastHit2D>& hits) {
  return PhysicsWorld::Current().LinecastAll(start, end, hits);
}
// Null when no collider contains the point.
inline Collider2D* OverlapPoint(Vector2 point) { return PhysicsWorld::Current().OverlapPoint(point); }

}  // namespace Engine::Physics2D
