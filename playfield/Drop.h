#pragma once
// One drop of the playfield: a small rigid body painted in one colour of one colour set.
// Its logical colour (colourSet, colour) is what the rules compare; its look is looked up
// in the colour-set asset whenever the logical colour changes.
//
// Template fields: "effects" { "isParticleEffect", "particleEffects": [paths] },
// "butterfly" (template path), "butterfliesDensity" (0.18), "waveDelay" (0.04).

#include <memory>
#include <vector>

#include "engine/runtime/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "playfield/EffectsStruct.h"

namespace Engine {
class MeshRenderer;
class Rigidbody2D;
class SpriteRenderer;
class Template;
class Transform;
}  // namespace Engine

class Settings;
class Drop;

// A reference to a drop that reads null once the drop's object has been destroyed.
class DropRef {
 public:
  explicit DropRef(Drop* drop);
  Drop* Get() const { return _object ? _drop : nullptr; }

 private:
  Drop* _drop;
  Engine::ObjectHandle _object;
};

class Drop : public Engine::Component {
 public:
  // How long a recoloured drop carries its old colour, after its wave delay.
  static constexpr float kVictimWindow = 0.025f;

  int colourSet = 0;
  int colour = 0;
  int victim = -1;
  EffectsStruct effects;
  std::shared_ptr<const Engine::Template> butterfly;
  float butterfliesDensity = 0.18f;
  std::vector<DropRef> neighbors;  // filled and read by the anchored liquid only
  float waveDelay = 0.04f;
  const Settings* settings = nullptr;
  Engine::SpriteRenderer* sr = nullptr;
  Engine::Rigidbody2D* body = nullptr;

  void Init(const Settings* settings, int colour, int colourSet);
  // An instantaneous impulse: velocity changes by force over mass.
  void Push(Engine::Vector2 force);
  // Recolours with effects and opens a victim window for the colour it had.
  void Colorize(int index, int colorSetNum);

  Engine::MeshRenderer* MeshRenderer();
  void SetMeshRenderer(Engine::MeshRenderer* renderer) { _meshRenderer = renderer; }
  Engine::Transform* Transf() const;
  Engine::Rigidbody2D* SelfRigidbody();
  // Whether a victim routine is waiting or carrying.
  bool IsVictimRoutineRunning() const { return _delayedVectim.IsActive(); }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void OnDestroy() override;

 private:
  void UpdateColor(bool isNeedEffects);
  void EffectsStart();
  void Butterfly();
  Engine::Routine DelayedVectim(int newVictim);

  Engine::MeshRenderer* _meshRenderer = nullptr;
  Engine::Subscription _delayedVectim;
  mutable Engine::Transform* _transform = nullptr;
};
