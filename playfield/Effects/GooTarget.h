#pragma once
// A goo blob that follows the pointer: while active its `target` glides after the pointer,
// otherwise back home to the component's own position; `goo` grows while the primary button
// is held and shrinks when it is up. An alternative swipe effect that no game code drives:
// it acts when a scene holds it.
//
// Template fields: "gooShrinkSpeed" (2), "gooGrowthSpeed" (4), "gooSmoothIn" (0.2),
// "gooSmoothOut" (0.1), "target", "goo" (object paths), "psEmiters" ([paths]), "mats"
// ([materials]).

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class ParticleSystem;
class Transform;
}  // namespace Engine

class GooTarget : public Engine::Component {
 public:
  float gooShrinkSpeed = 2.f;
  float gooGrowthSpeed = 4.f;
  float gooSmoothIn = 0.2f;
  float gooSmoothOut = 0.1f;
  Engine::Transform* target = nullptr;
  Engine::Transform* goo = nullptr;
  std::vector<Engine::ParticleSystem*> psEmiters;
  std::vector<std::shared_ptr<Engine::Material>> mats;
  bool isActive = false;
  Engine::Camera* cam = nullptr;
  float gooScale = 0.f;
  Engine::Vector3 targetVelocity{};

  // Every emitter's emission on or off with `On`; when `On`, every material takes `color`.
  void Activate(bool On, Engine::Color color);
  void Frame(float deltaTime);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  // Takes the main camera and switches every emission off.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription _frames;
};
