/*
 * Keeps the enabled lights in a list, holds one ambient colour for the whole program and loads a
 * light's fields from a template. Main returns the front of the list, so the light that has been
 * enabled longest is the main one.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/RenderFields.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
std::vector<Light*>& Lights() {
  static std::vector<Light*> lights;
  return lights;
}
Color g_ambient{0.212f, 0.227f, 0.259f, 1.f};
}  // namespace

Light* Light::Main() { return Lights().empty() ? nullptr : Lights().front(); }

void Light::OnEnable() {
  // Guards against a second entry when OnEnable runs twice.
  if (!_registered) Lights().push_back(this);
  _registered = true;
}

void Light::OnDisable() {
  std::erase(Lights(), this);
  _registered = false;
}

void Light::Load(const nlohmann::json& f, TemplateContext& ctx) {
  // An empty name leaves the type as it is; an unknown one is reported through Fail, and the type
  // is again unchanged.
  const std::string t = ctx.String(f, "lightType", "");
  if (t == "directional")
    type = Type::Directional;
  else if (t == "point")
    type = Type::Point;
  else if (t == "spot")
    type = Type::Spot;
  else if (!t.empty())
    ctx.Fail("lightType", "must be \"directional\", \"point\" or \"spot\"");
  color = ReadColor(f, "color", color, ctx);
  intensity = ctx.Float(f, "intensity", intensity);
  shadowStrength = ctx.Float(f, "shadowStrength", shadowStrength);
  range = ctx.Float(f, "range", range);
}

namespace RenderSettings {
Color AmbientLight() { return g_ambient; }
void SetAmbientLight(Color color) { g_ambient = color; }
}  // namespace RenderSettings

}  // namespace Engine
