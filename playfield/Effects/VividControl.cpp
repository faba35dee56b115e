/*
 * Drives the scene's ambient light and the main light's intensity from one value, each
 * interpolated between its own loaded ends.
 */
#include "playfield/Effects/VividControl.h"

#include <nlohmann/json.hpp>

#include "engine/render/Light.h"
#include "engine/render/RenderFields.h"
#include "playfield/Effects/EffectFields.h"

void VividControl::ChangeVividness(float arg) {
  const float g = Engine::Mathf::Lerp(ambientLight.x, ambientLight.y, arg);
  // Ambient light belongs to the global render settings, so it changes even when no main light is
  // set.
  Engine::RenderSettings::SetAmbientLight({g, g, g, 1});
  if (mainLight) mainLight->intensity = Engine::Mathf::Lerp(sourceLight.x, sourceLight.y, arg);
}

void VividControl::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  mainLight = EffectFields::LightAt(fields, "mainLight", context);
  sourceLight = Engine::ReadVector2(fields, "sourceLight", sourceLight, context);
  ambientLight = Engine::ReadVector2(fields, "ambientLight", ambientLight, context);
}
