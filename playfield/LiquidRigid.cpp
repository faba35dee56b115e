/*
 * Pulls far-off drops back to this object's position with physics forces, applied on the fixed
 * update while input is handled on the normal one.
 */
#include "playfield/LiquidRigid.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Template.h"
#include "playfield/Drop.h"

void LiquidRigid::Start() {
  UseMainCameraWhenUnset();
  Init();
  Lifetime() += Engine::Frames::EveryUpdate([this] { CheckInput(); });
  Lifetime() += Engine::Frames::EveryFixedUpdate([this] { OutForce(); });
}

void LiquidRigid::OutForce() {
  const Engine::Vector3 centre = GetTransform().Position();
  for (Drop* drop : drops) {
    const Engine::Vector3 l = drop->Transf()->Position() - centre;
    // The pull grows with distance: an offset of (3, 0) and a bound force of 1 give (-3, 0). Depth
    // counts in the distance test but not in the force.
    if (l.SqrMagnitude() > kPullSqrDistance)
      if (Engine::Rigidbody2D* body = drop->SelfRigidbody()) body->AddForce(Engine::Vector2{-l.x, -l.y} * boundForce);
  }
}

void LiquidRigid::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  Liquid::Load(fields, context);
  outterRadius = context.Float(fields, "outterRadius", outterRadius);
}
