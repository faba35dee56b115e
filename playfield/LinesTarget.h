#pragma once
// The painter line linking the press point with the pointer during a swipe: particle streams
// that the `tube` force field pulls along the line and the `aim` field gathers at the pointer.
// The playfield switches it on with the start colour and off with colour all zero; every
// frame while it is on, the line object turns towards `target` and the fields stretch with
// the distance.
//
// Template fields: "target" (path of the end point), "aim" and "tube" (paths of objects with
// a ParticleForceField), "aimForcePerUnit" (0.1), "aimSizePerUnit" (0.1), "tubeForcePerUnit"
// (1), "tubeSizePerUnit" (0.5), "psEmiters" ([paths]), "mats" ([material paths or objects]).

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
class ParticleForceField;
class ParticleSystem;
class Transform;
}  // namespace Engine

class LinesTarget : public Engine::Component {
 public:
  // The tube never gets shorter than this.
  static constexpr float kMinTubeLength = 5.f;

  Engine::Transform* target = nullptr;
  Engine::ParticleForceField* aim = nullptr;
  float aimForcePerUnit = 0.1f;
  float aimSizePerUnit = 0.1f;
  Engine::ParticleForceField* tube = nullptr;
  float tubeForcePerUnit = 1.f;
  float tubeSizePerUnit = 0.5f;
  std::vector<Engine::ParticleSystem*> psEmiters;
  std::vector<std::shared_ptr<Engine::Material>> mats;
  bool isActive = false;

  // Shows the line object exactly when `On`; when `On`, every material takes `color`.
  void Activate(bool On, Engine::Color color);
  // One frame of the line: turn towards the target, place and stretch the fields.
  void UpdateLine();

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Subscription _frames;
};
