#pragma once
// A stretched link between two ends: every late frame the link sits halfway between `src`
// and `dst`, is as long as `target` lies from its parent (its x scale, and the material's
// "_Length", so the texture can repeat rather than stretch), and turns with `src` to point at
// the target, `dst` facing back. A component no game code drives.
//
// Template fields: "src", "dst", "target" (object paths), "linkMat" (material path or object).

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Transform;
}  // namespace Engine

class GooLink : public Engine::Component {
 public:
  Engine::Transform* src = nullptr;
  Engine::Transform* dst = nullptr;
  Engine::Transform* target = nullptr;
  std::shared_ptr<Engine::Material> linkMat;

  void LateFrame();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription _frames;
  int _lengthSlot = -1;
};
