/*
 * Holds both the awaitables and the scheduler that drives them. Starting a routine moves its
 * coroutine frame to the scheduler and links it to a RoutineState, shared by the promise and the
 * scheduler's list. Each co_await records in that state what is waited for, and RunPhase resumes
 * the routines whose wait is over. A finished child resumes its parent directly, without waiting
 * for another phase.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

Routine Routine::promise_type::get_return_object() { return Routine(Handle::from_promise(*this)); }

// Stays suspended at the end, so the frame still exists when the scheduler comes to destroy it.
std::suspend_always Routine::promise_type::final_suspend() noexcept {
  if (state) state->done = true;
  return {};
}

// Kept for the scheduler, which rethrows it after the frame is destroyed.
void Routine::promise_type::unhandled_exception() {
  if (state) state->error = std::current_exception();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(o._handle, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  auto parentState = parent.promise().state;
  // The scheduler destroys the child's frame from here on, so this Routine, which may live in the
  // parent's frame, must let go of it first.
  Handle child = Release();
  if (Runtime::Current().Routines().StartChild(child, parentState)) {
    parentState->wait = RoutineState::Wait::Child;
  } else {
    // The child finished at once: the parent goes on in the next routine phase.
    parentState->wait = RoutineState::Wait::Frame;
    // With the current frame as the mark, the parent is ready once the count is higher: waiting in
    // frame 10, it resumes in frame 11.
    parentState->waitFrame = Runtime::Current().GetClock().FrameCount();
  }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = *h.promise().state;
  s.wait = RoutineState::Wait::Seconds;
  s.waitStart = Runtime::Current().GetClock().Time();
  s.waitSeconds = seconds;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = *h.promise().state;
  s.wait = RoutineState::Wait::Frame;
  s.waitFrame = Runtime::Current().GetClock().FrameCount();
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& s = *h.promise().state;
  s.wait = RoutineState::Wait::Until;
  s.until = condition;
}

namespace Routines {
Subscription Start(Routine routine) { return Runtime::Current().Routines().Start(std::move(routine)); }
}  // namespace Routines

// ---- scheduler ----

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : _states) DestroyFrame(*s);
  _states.clear();
}

// The handle is cleared before the destroy, since destructors of the routine's locals may run code
// that comes back here, and the frame must not be destroyed twice.
void RoutineScheduler::DestroyFrame(RoutineState& state) {
  if (state.handle) {
    auto h = std::exchange(state.handle, nullptr);
    h.destroy();
  }
}

std::shared_ptr<RoutineState> RoutineScheduler::Register(Routine::Handle handle) {
  auto state = std::make_shared<RoutineState>();
  state->handle = handle;
  handle.promise().state = state;
  _states.push_back(state);
  return state;
}

Subscription RoutineScheduler::Start(Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return Subscription();
  auto state = Register(handle);
  // Weak, so a kept subscription does not hold the state of a finished routine; once that is gone,
  // disposing does nothing.
  std::weak_ptr<RoutineState> weak = state;
  Resume(state);
  return Subscription([this, weak] {
    if (auto s = weak.lock()) Cancel(s);
  });
}

bool RoutineScheduler::StartChild(Routine::Handle child, const std::shared_ptr<RoutineState>& parent) {
  auto state = Register(child);
  state->parent = parent;
  parent->child = state;
  // Run the child up to its first wait, without resuming the parent (it is still running).
  state->running = true;
  state->handle.resume();
  state->running = false;
  // Thrown from the parent's await_suspend, so it surfaces at the parent's co_await, where the
  // parent can catch it.
  if (state->error) {
    auto error = state->error;
    DestroyFrame(*state);
    std::rethrow_exception(error);
  }
  if (state->done || state->cancelled) {
    DestroyFrame(*state);
    parent->child.reset();
    return false;
  }
  return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (!state->handle || state->cancelled || state->done) return;
  // Cleared before resuming, because the routine sets its next wait while it runs.
  state->wait = RoutineState::Wait::None;
  state->running = true;
  state->handle.resume();
  state->running = false;
  if (state->error) {
    auto error = state->error;
    DestroyFrame(*state);
    state->done = true;
    std::rethrow_exception(error);
  }
  // Cancelled while it was running: Cancel left the frame for this point, where the coroutine is
  // suspended again.
  if (state->cancelled) {
    DestroyFrame(*state);
    return;
  }
  if (state->done) {
    DestroyFrame(*state);
    // A finished child hands control straight back to its waiting parent.
    if (auto parent = state->parent.lock()) {
      parent->child.reset();
      // The parent's own end is handled by the same call, so a chain of finished routines unwinds
      // within one phase.
      if (parent->wait == RoutineState::Wait::Child) Resume(parent);
    }
  }
}

// Children go first, so a child's frame is destroyed before that of the parent awaiting it. A
// running frame cannot be destroyed, so a routine that ends itself is only marked here.
void RoutineScheduler::Cancel(const std::shared_ptr<RoutineState>& state) {
  if (state->cancelled) return;
  state->cancelled = true;
  if (state->child) Cancel(state->child);
  if (!state->running) DestroyFrame(*state);
}

bool RoutineScheduler::IsReady(const RoutineState& s) const {
  switch (s.wait) {
    case RoutineState::Wait::None:
      return true;
    case RoutineState::Wait::Frame:
      return _clock.FrameCount() > s.waitFrame;
    case RoutineState::Wait::Seconds:
      // Strictly later: a 0.5 second wait begun at 2.0 needs a time above 2.5 plus the epsilon.
      return _clock.Time() - s.waitStart > static_cast<double>(s.waitSeconds) + Clock::kTimeEpsilon;
    case RoutineState::Wait::Until:
      return s.until && s.until();
    case RoutineState::Wait::Child:
      return false;  // resumed by the child's completion
  }
  return false;
}

void RoutineScheduler::RunPhase() {
  // Fixed up front, so routines started during this phase are not visited until the next.
  const std::size_t count = _states.size();
  for (std::size_t i = 0; i < count && i < _states.size(); ++i) {
    // A copy of the pointer, as a resumed routine may start others and make the vector reallocate.
    auto state = _states[i];
    if (!state->handle || state->cancelled || state->done || state->running) continue;
    if (IsReady(*state)) Resume(state);
  }
  // Swept after the loop, so indices stay valid while routines finish.
  std::erase_if(_states, [](const auto& s) { return !s->handle; });
}

// Ended routines may stay listed until the next sweep, hence the checks.
std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& s : _states)
    if (s->handle && !s->cancelled && !s->done) ++n;
  return n;
}

}  // namespace Engine
