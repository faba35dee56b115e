#pragma once
// The painter line linking the press point with the pointer during a swipe. The playfield
// switches it on with the start colour and off with colour all zero.
// Template fields: "target" (path of the end point), "psEmiters" ([paths]), "mats"
// ([material paths or objects]).

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

class LinesTarget : public Engine::Component {
 public:
  Engine::Transform* target = nullptr;
  std::vector<Engine::ParticleSystem*> psEmiters;
  std::vector<std::shared_ptr<Engine::Material>> mats;
  bool isActive = false;

  // Shows the line object exactly when `On`; when `On`, every material takes `color`.
  void Activate(bool On, Engine::Color color);
  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
};
