#pragma once
// Routines: C++20 coroutines that run across frames on the main thread.
//
//   Engine::Routine Blink(Widget* w) {
//     co_await Engine::WaitSeconds{0.5f};
//     w->Hide();
//     co_await Engine::NextFrame{};
//   }
//   disposables += Engine::Routines::Start(Blink(w));
//
// A routine runs at once up to its first wait, then resumes in the routine phase of
// later frames (after the per-frame streams). Disposing its subscription ends it:
// the coroutine frame is destroyed and it never resumes. Awaiting another Routine
// runs that one as a child and resumes when it is done.
//
// Pitfall: a lambda coroutine keeps a pointer to its closure, not a copy of its captures.
// Never start `[&]() -> Routine {...}()` on a temporary lambda: keep the lambda alive
// (a named variable or member) as long as the routine runs, or use a member function or
// a free function whose parameters are copied into the coroutine frame.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/runtime/Subscription.h"

namespace Engine {

struct RoutineState;

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state;
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() { return std::exchange(_handle, nullptr); }
  explicit operator bool() const { return static_cast<bool>(_handle); }

  // co_await of a child routine.
  bool await_ready() const noexcept { return !_handle; }
  void await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  Handle _handle;
};

// Resume in the first frame whose summed frame time since the wait began exceeds `seconds`.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resume in the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resume in the first routine phase in which `condition` holds (checked every frame).
struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

namespace Routines {
// Starts a routine on the current runtime; the returned subscription ends it.
Subscription Start(Routine routine);
}  // namespace Routines

}  // namespace Engine
