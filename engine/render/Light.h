#pragma once
// Lights and the scene's ambient light. The game's look is unlit (sprites and meshes draw
// in their own colours), so these are settings that scene controls read and write
// (intensity, shadow strength, ambient grey); the renderer does not shade with them.

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Light : public Component {
 public:
  enum class Type { Directional, Point, Spot };
  Type type = Type::Directional;
  Color color = Color::White();
  float intensity = 1.f;
  float shadowStrength = 1.f;
  float range = 10.f;

  // The first enabled, active light; null when none.
  static Light* Main();

  // Fields: "lightType" ("directional", "point", "spot"), "color", "intensity", "shadowStrength", "range".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }

 private:
  bool _registered = false;
};

// Scene-wide render settings.
namespace RenderSettings {
Color AmbientLight();
void SetAmbientLight(Color color);
}  // namespace RenderSettings

}  // namespace Engine
