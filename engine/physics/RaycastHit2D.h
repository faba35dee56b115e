#pragma once
// One collider found by a ray, line or point query.

#include <string_view>

#include "engine/runtime/Math.h"

namespace Engine {

class Collider2D;
class Rigidbody2D;
class SceneObject;

struct RaycastHit2D {
  Vector2 point;       // where the ray enters the collider (the origin for a collider under it)
  Vector2 normal;      // surface normal there, pointing out of the collider
  float distance = 0;  // from the origin along the ray
  float fraction = 0;  // distance as a fraction of the cast's length (0 under the origin)
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a collider without a rigid body
  SceneObject* object = nullptr;     // the collider's scene object
  std::string_view tag;              // the collider's tag; valid while the collider lives

  explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Engine
