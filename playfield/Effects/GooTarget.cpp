/*
 * Moves a target by damped steps towards the pointer or home, and scales a goo transform with the
 * mouse button. Activate chooses the goal and switches the emitters, while Frame does the movement
 * on each update between OnEnable and OnDisable. The button alone drives the goo's scale, whether
 * or not the component is active.
 */
#include "playfield/Effects/GooTarget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/SmoothDamp.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/Effects/EffectFields.h"

namespace {
constexpr int kPrimaryButton = 0;
}

void GooTarget::Awake() {
  cam = Engine::Camera::Main();
  for (Engine::ParticleSystem* emitter : psEmiters) emitter->emissionEnabled = false;
}

// Materials are recoloured only when switching on, so after switching off they keep the last
// colour and particles still alive do not change tint.
void GooTarget::Activate(bool On, Engine::Color color) {
  isActive = On;
  for (Engine::ParticleSystem* emitter : psEmiters) emitter->emissionEnabled = On;
  if (!On) return;
  for (auto& material : mats)
    if (material) material->SetMainColor(color);
}

void GooTarget::Frame(float deltaTime) {
  const Engine::Input& input = Engine::Input::Current();
  if (target) {
    // Home is the default goal, so the target also returns there when active without a camera.
    Engine::Vector3 goal = GetTransform().Position();
    if (isActive && cam) {
      goal = cam->ScreenToWorldOnPlane(input.MousePosition(), 0.f);
      goal.z = 0;
    }
    const float smoothTime = isActive ? gooSmoothOut : gooSmoothIn;
    // The velocity is kept between frames, so a change of goal bends the motion instead of
    // restarting it from rest.
    target->SetPosition(Engine::SmoothDamp(target->Position(), goal, targetVelocity, smoothTime, deltaTime));
  }
  // The scale stays within 0 to 1. At the default speeds it grows fully in 1 / 4 = 0.25 s and
  // shrinks away in 1 / 2 = 0.5 s.
  if (input.GetMouseButton(kPrimaryButton))
    gooScale = std::min(1.f, gooScale + gooGrowthSpeed * deltaTime);
  else
    gooScale = std::max(0.f, gooScale - gooShrinkSpeed * deltaTime);
  if (goo) goo->SetLocalScale({gooScale, gooScale, gooScale});
}

void GooTarget::OnEnable() {
  // The IsActive test keeps a repeated enable from replacing a running subscription.
  if (Engine::Runtime::HasCurrent() && !_frames.IsActive())
    _frames = Engine::Frames::EveryUpdate([this] { Frame(Engine::Frames::DeltaTime()); });
}

void GooTarget::OnDisable() { _frames.Dispose(); }

void GooTarget::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  gooShrinkSpeed = context.Float(fields, "gooShrinkSpeed", gooShrinkSpeed);
  gooGrowthSpeed = context.Float(fields, "gooGrowthSpeed", gooGrowthSpeed);
  gooSmoothIn = context.Float(fields, "gooSmoothIn", gooSmoothIn);
  gooSmoothOut = context.Float(fields, "gooSmoothOut", gooSmoothOut);
  target = EffectFields::TransformAt(fields, "target", context);
  goo = EffectFields::TransformAt(fields, "goo", context);
  psEmiters = EffectFields::ParticleSystems(fields, "psEmiters", context);
  mats = EffectFields::Materials(fields, "mats", context);
}
