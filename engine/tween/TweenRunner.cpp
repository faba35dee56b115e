/*
 * Keeps the running tweens in creation order and advances them once per frame from the runtime's
 * tween phase. Advance passes each live tween to Step, which counts off the delay and reads the
 * start value, and ApplyAt turns the time into a loop and a fraction to write. Ending a tween only
 * sets its finished flag; Advance erases such tweens after its loop. That lets callbacks add or
 * kill tweens in the middle of a pass.
 */
#include "engine/tween/TweenRunner.h"

#include <cmath>
#include <stdexcept>

#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {
TweenRunner* g_current = nullptr;
// Float frame deltas are not exact: 30 frames of 1/60 s count as 0.5 s.
constexpr double kEpsilon = Clock::kTimeEpsilon;
}  // namespace

TweenRunner::TweenRunner(Runtime& runtime) : _runtime(runtime) {
  // The first runner becomes the current one; a later one advances its own tweens without
  // replacing it.
  if (g_current == nullptr) g_current = this;
  _phase = runtime.Phase(FramePhase::Tweens).Subscribe([this] { Advance(); });
}

TweenRunner::~TweenRunner() {
  // The subscription's callback uses this, so it is dropped before the members go.
  _phase.Dispose();
  if (g_current == this) g_current = nullptr;
}

TweenRunner& TweenRunner::Current() {
  if (g_current == nullptr) throw std::logic_error("No tween runner exists");
  return *g_current;
}

bool TweenRunner::HasCurrent() { return g_current != nullptr; }

std::shared_ptr<TweenState> TweenRunner::Add(std::shared_ptr<TweenState> state) {
  state->createdInFrame = _runtime.GetClock().FrameCount();
  _tweens.push_back(state);
  return state;
}

std::size_t TweenRunner::ActiveCount() const {
  std::size_t n = 0;
  for (const auto& t : _tweens)
    if (!t->finished && Alive(*t)) ++n;
  return n;
}

void TweenRunner::Advance() {
  const std::int64_t frame = _runtime.GetClock().FrameCount();
  const float dt = _runtime.GetClock().DeltaTime();
  // Callbacks may add tweens (they wait for the next frame) or kill any of them.
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A callback that adds a tween can reallocate the vector; this copy keeps the state valid
    // throughout the step.
    std::shared_ptr<TweenState> keep = _tweens[i];
    TweenState& state = *keep;
    if (state.finished || state.createdInFrame == frame) continue;
    if (!Alive(state)) {
      state.finished = true;
      continue;
    }
    Step(state, dt);
  }
  // Releases the runner's reference, after which handles on these tweens usually find nothing to
  // lock.
  std::erase_if(_tweens, [](const auto& t) { return t->finished || !Alive(*t); });
}

void TweenRunner::Step(TweenState& state, float dt) {
  state.elapsed += dt;
  // Time beyond the delay carries over: with a delay of 0.5 s and frames of 0.3 s, the second
  // frame gives t = 0.1 and starts the tween there.
  const double t = state.elapsed - state.delay;
  if (t < -kEpsilon) return;  // still waiting
  if (!state.started) {
    state.started = true;
    if (state.begin) state.begin();
  }
  ApplyAt(state, std::max(0.0, t));
}

void TweenRunner::ApplyAt(TweenState& state, double t) {
  const double duration = state.duration;
  const bool endless = state.loops < 0;
  // A zero duration ends at once, even with endless loops, which also keeps the divisions below
  // from dividing by zero.
  if (duration <= 0 || (!endless && t >= duration * state.loops - kEpsilon)) {
    // The end: exactly the end value of the last loop.
    const bool back = state.loopType == LoopType::Yoyo && !endless && state.loops % 2 == 0;
    // A Yoyo of 2 loops ends back at the start value, one of 3 at the target.
    if (state.apply) state.apply(back ? 0.f : 1.f);
    // Set before the callback, so a Kill from inside onComplete returns early and cannot call it
    // again.
    state.finished = true;
    if (state.onComplete) state.onComplete();
    return;
  }
  // With a duration of 0.5 and t = 0.7, cycle is 1, local 0.2 and progress 0.4, which Yoyo turns
  // into 0.6. A t a hair below a loop boundary counts as the next loop, with local clamped to 0.
  const double cycle = std::floor((t + kEpsilon) / duration);
  const double local = std::max(0.0, t - cycle * duration);
  float progress = static_cast<float>(std::min(1.0, local / duration));
  if (state.loopType == LoopType::Yoyo && static_cast<std::int64_t>(cycle) % 2 == 1) progress = 1 - progress;
  if (state.apply) state.apply(state.curve.At(progress));
}

void TweenRunner::Kill(TweenState& state, bool complete) {
  if (state.finished) return;
  if (complete && state.loops >= 0 && Alive(state)) {
    // The start value must be read even when the delay is skipped: until begin runs, Make's range
    // holds the target at both ends, and a Yoyo with an even loop count ends on the start value.
    if (!state.started) {
      state.started = true;
      if (state.begin) state.begin();
    }
    ApplyAt(state, state.duration * state.loops);  // finishes and calls OnComplete
    return;
  }
  state.finished = true;
}

int TweenRunner::KillTweensOf(const SceneObject& target, bool complete) {
  int n = 0;
  const std::size_t count = _tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> keep = _tweens[i];
    // linkKey is compared by address only; the Alive test rules out a tween whose destroyed object
    // had the same address as the target.
    if (keep->finished || keep->linkKey != &target || !Alive(*keep)) continue;
    Kill(*keep, complete);
    ++n;
  }
  return n;
}

}  // namespace Engine
