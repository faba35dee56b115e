#pragma once
// A scene control of the main light's shadow strength, for a slider: 0 gives `shadows.x`,
// 1 gives `shadows.y`. Nothing in the game calls it.
//
// Template fields: "mainLight" (path of the object with the Light), "shadows" ([at 0, at 1]).

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

class ShadowsControl : public Engine::Component {
 public:
  Engine::Light* mainLight = nullptr;
  Engine::Vector2 shadows{0, 1};

  // `arg` is clamped to 0..1.
  void ChangeShadowStrength(float arg);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
