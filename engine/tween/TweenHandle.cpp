/*
 * Forwards the fluent setters and kills to the tween's shared state, which the runner owns and the
 * handle refers to weakly. Each call locks the weak pointer first and does nothing once the runner
 * has dropped the tween. Setters return the handle itself, so chaining works even then.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenState.h"

namespace Engine {

TweenHandle& TweenHandle::SetEase(Ease ease) {
  // An unchanged ease skips building a new tweeny curve.
  if (auto s = _state.lock(); s && s->curve.GetEase() != ease) s->curve = EaseCurve(ease);
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto s = _state.lock()) s->delay = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (auto s = _state.lock()) {
    // Any negative count becomes -1 and 0 becomes 1, so the runner never sees a loop count of 0.
    s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    s->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto s = _state.lock()) s->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::SetLink(const SceneObject& object) {
  if (auto s = _state.lock()) {
    s->link = ObjectHandle(&object);
    s->linked = true;
    s->linkKey = &object;
  }
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (auto s = _state.lock()) TweenRunner::Kill(*s, complete);
}

bool TweenHandle::IsActive() const {
  auto s = _state.lock();
  // A destroyed target counts as inactive at once, before the runner's next pass marks the tween
  // finished.
  return s && !s->finished && (!s->linked || s->link.Get() != nullptr);
}

Subscription TweenHandle::AsSubscription() const {
  // Captures the weak pointer rather than this, so the subscription may outlive the handle.
  return Subscription([state = _state] {
    if (auto s = state.lock()) TweenRunner::Kill(*s, false);
  });
}

}  // namespace Engine
