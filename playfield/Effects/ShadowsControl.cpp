/*
 * Sets a light's shadow strength by interpolating between two loaded ends, and does nothing
 * without a light.
 */
#include "playfield/Effects/ShadowsControl.h"

#include <nlohmann/json.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderFields.h"
#include "playfield/Effects/EffectFields.h"

void ShadowsControl::ChangeShadowStrength(float arg) {
  if (!mainLight) return;
  // With shadows of {0.2, 0.8}, an argument of 0.25 gives 0.2 + 0.6 * 0.25 = 0.35.
  mainLight->shadowStrength = Engine::Mathf::Lerp(shadows.x, shadows.y, arg);
}

void ShadowsControl::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  mainLight = EffectFields::LightAt(fields, "mainLight", context);
  shadows = Engine::ReadVector2(fields, "shadows", shadows, context);
}
