#pragma once
// A handle on a running tween, for setting it up fluently right after making it and for
// stopping it later:
//
//   Engine::TweenHandle pulse = Engine::Tween::Scale(button, 1.2f, 1.f)
//                                  .SetEase(Engine::Ease::Linear)
//                                  .SetLoops(-1, Engine::LoopType::Yoyo);
//   ...
//   pulse.Kill();  // stops where it stands
//
// Setters act before the tween's first frame (ease, delay, loops) or at any time
// (OnComplete). A handle outliving its tween does nothing.

#include <functional>
#include <memory>

#include "engine/runtime/Subscription.h"
#include "engine/tween/Ease.h"

namespace Engine {

class SceneObject;
struct TweenState;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

  TweenHandle& SetEase(Ease ease);
  // Seconds before the tween starts (and takes its start value).
  TweenHandle& SetDelay(float seconds);
  // Number of runs (1: once; -1: without end), restarting or going back and forth.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Called once when the last loop ends (not when killed, nor when the target is destroyed).
  TweenHandle& OnComplete(std::function<void()> callback);
  // Ends the tween when this object is destroyed (value tweens; targeted ones have it already).
  TweenHandle& SetLink(const SceneObject& object);

  // Stops the tween where it stands; with `complete`, a finite tween first jumps to its end
  // and calls OnComplete (an endless one just stops).
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  // Not yet finished, killed, or ended with its target.
  bool IsActive() const;
  // A subscription that kills the tween when disposed (for subscription sets).
  Subscription AsSubscription() const;

 private:
  std::weak_ptr<TweenState> _state;
};

}  // namespace Engine
