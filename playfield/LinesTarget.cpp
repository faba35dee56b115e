/*
 * Shows or hides a line object and, while it is shown, turns it towards a target and scales two
 * force fields with the distance. Activate sets the flag that UpdateLine checks, and the frame
 * subscription taken in OnEnable calls UpdateLine until OnDisable drops it.
 */
#include "playfield/LinesTarget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/Material.h"
#include "engine/render/ParticleForceField.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/SmoothDamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Effects/EffectFields.h"

void LinesTarget::Activate(bool On, Engine::Color color) {
  isActive = On;
  Object().SetActive(On);
  // Switching off returns before the materials, so the colour passed with it has no effect.
  if (!On) return;
  for (auto& material : mats)
    if (material) material->SetMainColor(color);
}

void LinesTarget::UpdateLine() {
  if (!isActive || !target) return;
  Engine::Transform& line = GetTransform();
  const Engine::Vector3 from = line.Position(), to = target->Position();
  const Engine::Vector2 along{to.x - from.x, to.y - from.y};
  const float d = along.Magnitude();
  const float angle = Engine::SignedAngle({0, 1}, along);
  // Turn first: the aim is a child of the line (its scale stretches along it), so placing it
  // before the turn would swing it off the target by the turn.
  line.SetRotation(angle);
  if (aim) {
    aim->GetTransform().SetPosition(to);
    aim->gravity = d * aimForcePerUnit;
    aim->GetTransform().SetLocalScale({1, d * aimSizePerUnit, 1});
  }
  if (tube) {
    tube->direction.y = d * tubeForcePerUnit;
    // With the default 0.5 per unit, a distance of 4 gives 2 and is raised to 5; the tube starts
    // to grow past a distance of 10.
    tube->length = std::max(kMinTubeLength, d * tubeSizePerUnit);
  }
}

void LinesTarget::OnEnable() {
  // The active check keeps a repeated enable from replacing a live subscription, and without a
  // current runtime none is made.
  if (Engine::Runtime::HasCurrent() && !_frames.IsActive())
    _frames = Engine::Frames::EveryUpdate([this] { UpdateLine(); });
}

void LinesTarget::OnDisable() { _frames.Dispose(); }

void LinesTarget::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  target = EffectFields::TransformAt(fields, "target", context);
  if (fields.contains("aim"))
    aim = context.ComponentAt<Engine::ParticleForceField>("aim", context.String(fields, "aim", ""));
  if (fields.contains("tube"))
    tube = context.ComponentAt<Engine::ParticleForceField>("tube", context.String(fields, "tube", ""));
  // The member's present value is the fallback, so an omitted number keeps its default.
  aimForcePerUnit = context.Float(fields, "aimForcePerUnit", aimForcePerUnit);
  aimSizePerUnit = context.Float(fields, "aimSizePerUnit", aimSizePerUnit);
  tubeForcePerUnit = context.Float(fields, "tubeForcePerUnit", tubeForcePerUnit);
  tubeSizePerUnit = context.Float(fields, "tubeSizePerUnit", tubeSizePerUnit);
  // The emitters are the emission modules the line keeps.
  psEmiters = EffectFields::ParticleSystems(fields, "psEmiters", context);
  mats = EffectFields::Materials(fields, "mats", context);
}
