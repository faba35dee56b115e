#pragma once
// Hints: a level's solving swipes shown step by step. While a hint shows, the playfield
// accepts only swipes that start near the step's start and end near its end.
//
// This holds the rule the playfield asks at every press and release and the step state;
// spending hints, the hand pointer and its routine come with the hint rules.

#include "engine/runtime/Math.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class HintComponent;

class HintController {
 public:
  // How close a press must be to the step's start, and a release to its end.
  static constexpr float kDistFromMousePosForHintExecution = 4.5f;

  // Whether a press (`isMouseDown`) or release at `mousePos` (world) may go on.
  bool CheckHintExecution(Engine::Vector3 mousePos, bool isMouseDown);
  void StopCurrentHint();
  void StartNextHint();

  bool IsHintShow() const { return _isHintShow; }
  void SetIsHintShow(bool value) { _isHintShow = value; }
  bool IsHintNowShowing() const { return _hintIsNowShowing; }
  void SetIsHintNowShowing(bool value) { _hintIsNowShowing = value; }
  // The hint of the level being played (none: free play).
  void SetCurrentHintComponent(const HintComponent* hint) { _currentHintComponent = hint; }
  int CurrentHint() const { return _currentHint; }

 private:
  bool IsTutorialActive() const;

  bool _isHintShow = false;
  bool _hintIsNowShowing = false;
  bool _isTutorialHintChanged = false;
  int _currentHint = 0;
  const HintComponent* _currentHintComponent = nullptr;
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
