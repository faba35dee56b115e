#pragma once
// A particle stream from the component towards `target`: particles start around the
// component and run radially in to the target's place, arriving within their lifetime; the
// longer the stream, the more are emitted. Activate does nothing: the stream acts only when a
// scene authors it active. An alternative swipe effect no game code drives.
//
// Template fields: "target" (object path, a child of the stream), "lifeTime" (0.6), "density"
// (2), "minEmission" (2), "mainPS" (path of the object with the particle system, which
// should have velocity over lifetime), "isActive".

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class Transform;
}  // namespace Engine

class StreamTarget : public Engine::Component {
 public:
  Engine::Transform* target = nullptr;
  float lifeTime = 0.6f;
  float density = 2.f;
  float minEmission = 2.f;
  Engine::ParticleSystem* mainPS = nullptr;
  bool isActive = false;

  void Activate(bool On, Engine::Color color);
  void Frame();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  // Gives the particles the stream's lifetime.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription _frames;
};
