/*
 * Supplies the box shape for Collider2D, which decides when to build it and attaches it to a body.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/b2_polygon_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Template.h"

namespace Engine {

void BoxCollider2D::SetSize(Vector2 size) {
  _size = {std::max(size.x, 0.f), std::max(size.y, 0.f)};
  Rebuild();
}

std::unique_ptr<b2Shape> BoxCollider2D::MakeShape(Vector2 scale, Vector2 offset) const {
  auto shape = std::make_unique<b2PolygonShape>();
  // Box2D refuses degenerate polygons: keep each half-extent above its tolerance.
  const float hx = std::max(0.5f * _size.x * std::fabs(scale.x), b2_linearSlop);
  const float hy = std::max(0.5f * _size.y * std::fabs(scale.y), b2_linearSlop);
  shape->SetAsBox(hx, hy, b2Vec2(offset.x, offset.y), 0);
  return shape;
}

void BoxCollider2D::LoadShape(const nlohmann::json& fields, TemplateContext& context) {
  const Vector2 size = ReadVector2(fields, "size", _size, context);
  // Reports a negative size, where SetSize raises it to 0.
  if (size.x < 0 || size.y < 0) context.Fail("size", "must not be negative");
  _size = size;
}

}  // namespace Engine
