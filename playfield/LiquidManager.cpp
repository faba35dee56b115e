/*
 * Points the 2D gravity in a random direction by drawing a point in the unit disc and scaling its
 * direction to the current strength.
 */
#include "playfield/LiquidManager.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Physics2D.h"
#include "engine/render/RenderFields.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Template.h"

namespace {
// A uniform random point inside the unit disc.
Engine::Vector2 InsideUnitCircle() {
  auto& rng = Engine::Frames::Rng();
  for (;;) {
    const Engine::Vector2 p{rng.Range(-1.0f, 1.0f), rng.Range(-1.0f, 1.0f)};
    // Points in the square's corners are drawn again, as (0.9, 0.9) with 1.62, because keeping
    // them would favour the diagonals.
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}
}  // namespace

void LiquidManager::RandomPhysic() {
  const Engine::Vector2 p = InsideUnitCircle();
  direction = {p.x, p.y, 0};
  Engine::Physics2D::SetGravity(p.Normalized() * Engine::Physics2D::Gravity().Magnitude());
}

void LiquidManager::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  direction = Engine::ReadVector3(fields, "direction", direction, context);
}
