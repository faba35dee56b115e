#pragma once
// A scene control of how vivid the lighting is, for a slider: the scene's ambient grey and the
// main light's intensity both go from their value at 0 to their value at 1. Nothing in the
// game calls it.
//
// Template fields: "mainLight" (path of the object with the Light), "sourceLight" ([intensity
// at 0, at 1]), "ambientLight" ([grey at 0, at 1]).

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Light;
}

class VividControl : public Engine::Component {
 public:
  Engine::Light* mainLight = nullptr;
  Engine::Vector2 sourceLight{0, 1};
  Engine::Vector2 ambientLight{0, 1};

  // `arg` is clamped to 0..1.
  void ChangeVividness(float arg);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
