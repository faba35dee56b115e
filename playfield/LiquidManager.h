#pragma once
// The liquid renderer's gravity randomiser: `RandomPhysic` turns the 2D gravity to a random
// direction with the same strength. (Its image post-process, which renders `_liquidCamera`
// into a texture for `_material`, needs render textures the engine does not offer; the game's
// liquid look is the engine's LiquidRenderer, a surface computed from the drops themselves.)
//
// Template fields: "direction" ([x, y, z]).

#include <memory>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

class LiquidManager : public Engine::Component {
 public:
  Engine::Vector3 direction{};
  std::shared_ptr<Engine::Material> _material;
  Engine::Camera* _liquidCamera = nullptr;

  void RandomPhysic();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
