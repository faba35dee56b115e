#pragma once
// Advances every tween once a frame, in the frame's tween phase, by the frame's delta.
// A tween made during a frame starts counting from the end of that frame: a 0.5 s tween
// made in frame F reaches its target in frame F + 30 at 60 frames a second (its OnComplete
// runs then, once). A tween whose target object is destroyed ends quietly, without
// OnComplete. The host creates one next to the runtime:
//
//   Engine::TweenRunner tweens{runtime};

#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "engine/tween/TweenState.h"

namespace Engine {

class Runtime;

class TweenRunner {
 public:
  explicit TweenRunner(Runtime& runtime);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  static TweenRunner& Current();
  static bool HasCurrent();

  std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> state);
  // Ends every tween linked to `target`; with `complete` a finite one first jumps to its end
  // and calls OnComplete. Returns how many ended.
  int KillTweensOf(const SceneObject& target, bool complete);
  // Tweens not yet finished.
  std::size_t ActiveCount() const;

  // Ends one tween: see TweenHandle::Kill.
  static void Kill(TweenState& state, bool complete);

 private:
  void Advance();
  static void Step(TweenState& state, float dt);
  static void ApplyAt(TweenState& state, double t);
  static bool Alive(const TweenState& state) { return !state.linked || state.link.Get() != nullptr; }

  Runtime& _runtime;
  std::vector<std::shared_ptr<TweenState>> _tweens;
  Subscription _phase;
};

}  // namespace Engine
