#pragma once
// Scales up to three groups of widgets in, half a second apart: group 1 from the start,
// group 2 after 0.5 s, group 3 after 1 s, each to full size over 0.5 s. ResetAnim shrinks
// every widget of the groups to nothing until the next StartAnim.
//
//   { "type": "ScaleUiAnim", "_groupAnim1": ["Panel/Title"], "_groupAnim2": ["Panel/Play"],
//     "_groupAnim3": [] }
//
// Lists built at run time (the pack tiles, the level buttons) join a group through
// SetAddToGroup1/2/3.

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "ui/UiAnim.h"

namespace Engine {
class Transform;
}

namespace Tovik::Pigmora {

class ScaleUiAnim : public UiAnim {
 public:
  static constexpr float kGroupDuration = 0.5f;
  static constexpr float kGroupDelay = 0.5f;

  void SetAddToGroup1(Engine::Transform* transform) { _groupAnim1.push_back(transform); }
  void SetAddToGroup2(Engine::Transform* transform) { _groupAnim2.push_back(transform); }
  void SetAddToGroup3(Engine::Transform* transform) { _groupAnim3.push_back(transform); }

  // Ends a run still in progress (its started tweens go on) and starts again from group 1.
  void StartAnim() override;
  void ResetAnim() override;

  const std::vector<Engine::Transform*>& Group1() const { return _groupAnim1; }
  const std::vector<Engine::Transform*>& Group2() const { return _groupAnim2; }
  const std::vector<Engine::Transform*>& Group3() const { return _groupAnim3; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;

 private:
  Engine::Routine Animation();
  static void ScaleIn(const std::vector<Engine::Transform*>& group);

  std::vector<Engine::Transform*> _groupAnim1, _groupAnim2, _groupAnim3;
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
