#pragma once
// The parts of the butterfly template that a recoloured drop tints.
// Template fields: "mr" (path of the object with the mesh renderer), "effects" ([paths]).

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

class ButterflyView : public Engine::Component {
 public:
  Engine::MeshRenderer* mr = nullptr;
  std::vector<Engine::ParticleSystem*> effects;

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
