#include "engine/physics/CircleCollider2D.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Template.h"

namespace Engine {

void CircleCollider2D::SetRadius(float radius) {
  _radius = std::max(radius, 0.f);
  Rebuild();
}

std::unique_ptr<b2Shape> CircleCollider2D::MakeShape(Vector2 scale, Vector2 offset) const {
  auto shape = std::make_unique<b2CircleShape>();
  // Box2D needs a positive radius; a zero one still answers point queries at its centre.
  shape->m_radius = std::max(_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)), b2_linearSlop);
  shape->m_p.Set(offset.x, offset.y);
  return shape;
}

void CircleCollider2D::LoadShape(const nlohmann::json& fields, TemplateContext& context) {
  const float radius = context.Float(fields, "radius", _radius);
  if (radius < 0) context.Fail("radius", "must not be negative");
  _radius = radius;
}

}  // namespace Engine
