/*
 * Steers a particle system so that its particles converge on a target, recomputing the orbital
 * offset, radial speed and emission rate on each update. Load checks the lifetime, Awake passes it
 * to the system, and Frame divides by it, so all three must agree on one value.
 */
#include "playfield/Effects/StreamTarget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Effects/EffectFields.h"

void StreamTarget::Awake() {
  if (mainPS) mainPS->startLifetime = lifeTime;
}

void StreamTarget::Activate(bool /*On*/, Engine::Color /*color*/) {}

void StreamTarget::Frame() {
  if (!isActive || !target || !mainPS) return;
  const Engine::Vector3 offset = target->LocalPosition();
  mainPS->orbitalOffset.x = offset.x;
  mainPS->orbitalOffset.y = offset.y;
  const Engine::Vector3 from = GetTransform().Position(), to = target->Position();
  const float d = Engine::Vector2::Distance({from.x, from.y}, {to.x, to.y});
  // Negative speed runs inwards and covers d in one lifetime: a distance of 3 over 0.6 s gives -5.
  mainPS->radial = -d / lifeTime;
  // At density 2 a distance of 3 emits 6 per second; a distance of 0.5 would give 1 and is raised
  // to the minimum of 2.
  mainPS->rateOverTime = std::max(d * density, minEmission);
}

void StreamTarget::OnEnable() {
  if (Engine::Runtime::HasCurrent() && !_frames.IsActive()) _frames = Engine::Frames::EveryUpdate([this] { Frame(); });
}

void StreamTarget::OnDisable() { _frames.Dispose(); }

void StreamTarget::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  target = EffectFields::TransformAt(fields, "target", context);
  lifeTime = context.Float(fields, "lifeTime", lifeTime);
  density = context.Float(fields, "density", density);
  minEmission = context.Float(fields, "minEmission", minEmission);
  if (fields.contains("mainPS"))
    mainPS = context.ComponentAt<Engine::ParticleSystem>("mainPS", context.String(fields, "mainPS", ""));
  isActive = context.Bool(fields, "isActive", isActive);
  // Written as a negated test so that NaN is refused too.
  if (!(lifeTime > 0)) context.Fail("lifeTime", "must be more than 0");
}
