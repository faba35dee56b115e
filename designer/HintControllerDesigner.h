#pragma once
// The hint designer: authors a level's hint, a sequence of swipe steps each from a start
// point to an end point held by a HintComponent. It creates that component, adds and removes
// steps as pairs of point objects that the author drags into place, and plays the hint hand
// along the steps: the hand slides along each step at `_speed` units a second, rests 0.5 s at
// its end and disappears after the last one.
//
// Template fields: "_parent" (object path), "hintComponentTemplate" (template path).

#include <memory>
#include <vector>

#include "core/LoadObjectsManager.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/Levels/LevelHint.h"

namespace Engine {
class Template;
class Transform;
}  // namespace Engine

namespace Tovik::Pigmora {
class HintComponent;
}

namespace Tovik::Designer {

class HintControllerDesigner : public Engine::Component {
 public:
  static constexpr const char* kHandTemplate = "Prefabs/Hand";
  static constexpr const char* kHintObjectName = "HintLevel";
  // Points per step.
  static constexpr int NumOfHintsToCreate = 2;
  // Where a new step's points appear: the centre, a little towards the camera.
  static constexpr float kPointZ = -1.5f;
  // Seconds the hand rests at the end of each step.
  static constexpr float kStepPause = 0.5f;

  // The component being edited, or null.
  Tovik::Pigmora::HintComponent* HintObj() const;
  // Every step point made for the component, in creation order: start, end, start, end, ...
  const std::vector<Engine::Transform*>& AllHints() const { return _allhints; }

  // Replaces the component being edited with a new, empty one.
  void CreateHintComponentObject();
  void DeleteLastHintComponentObject();
  // Adds a step whose two points sit at the centre, named after the running step number.
  void CreateOneStepHint();
  void DeleteLastStepHint();
  // Plays the hand along the steps; does nothing while a play-back runs.
  void ShowHints();
  // Ends the play-back and hides the hand.
  void StopCurrentHintShow();

  // The editing scene: a new component holding `steps` (a level's hint, opened for editing).
  void OpenHint(const std::vector<Tovik::Pigmora::HintStep>& steps);
  // The component's steps as the world positions of their points; empty without a component.
  std::vector<Tovik::Pigmora::HintStep> Steps() const;
  // Steps were added or removed, or the component replaced.
  Engine::Event<> OnStepsChanged;

  bool IsHintShow() const { return _isHintShow; }
  int CurrentHint() const { return _currentHint; }
  int CurrentHintShow() const { return _currentHintShow; }
  Engine::Transform* HintHand() const { return _hintHand; }
  float Speed() const { return _speed; }

  // What the template fields set, for a scene made in code.
  void SetParent(Engine::Transform* parent) { _parent = parent; }
  void SetHintComponentTemplate(std::shared_ptr<const Engine::Template> t) { _hintComponentTemplate = std::move(t); }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine PlayBack();
  void BeginStep();
  int StepCount() const;
  void ShowHand(bool visible);

  Engine::Transform* _parent = nullptr;
  std::shared_ptr<const Engine::Template> _hintComponentTemplate;
  Engine::ObjectHandle _hintObject;
  Tovik::Pigmora::HintComponent* _hintObj = nullptr;
  std::vector<Engine::Transform*> _allhints;
  int _currentHint = 0;
  int _currentHintShow = 0;
  Engine::Transform* _hintHand = nullptr;
  bool _isHintShow = true;
  float _speed = 6;
  double _startTime = 0;
  float _journeyLength = 0;
  Engine::SubscriptionSet _disposables;
  Tovik::Pigmora::LoadObjectsManager _loader;
};

}  // namespace Tovik::Designer
