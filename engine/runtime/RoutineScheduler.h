#pragma once
// Runs the routines of one runtime: resumes those whose wait is over, once per frame.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"

namespace Engine {

class Clock;

struct RoutineState {
  enum class Wait { None, Frame, Seconds, Until, Child };
  Routine::Handle handle;
  Wait wait = Wait::None;
  std::int64_t waitFrame = 0;
  double waitStart = 0;
  float waitSeconds = 0;
  std::function<bool()> until;
  std::shared_ptr<RoutineState> child;
  std::weak_ptr<RoutineState> parent;
  bool running = false;
  bool done = false;
  bool cancelled = false;
  std::exception_ptr error;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}
  ~RoutineScheduler();

  Subscription Start(Routine routine);
  // Registers a child routine awaited by `parent` and runs it to its first wait.
  // Returns true when the child is still running (the parent must wait).
  bool StartChild(Routine::Handle child, const std::shared_ptr<RoutineState>& parent);
  void RunPhase();
  std::size_t Count() const;
  const Clock& GetClock() const { return _clock; }

 private:
  std::shared_ptr<RoutineState> Register(Routine::Handle handle);
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Cancel(const std::shared_ptr<RoutineState>& state);
  static void DestroyFrame(RoutineState& state);
  bool IsReady(const RoutineState& state) const;

  const Clock& _clock;
  std::vector<std::shared_ptr<RoutineState>> _states;
};

}  // namespace Engine
