#pragma once
// The runtime of one run: the clock, the frame streams, one-shot timers, routines,
// the seeded random generator and the frame loop that drives them in a fixed order:
//
//   input -> physics (fixed-step streams, then the world step) -> per-frame streams
//   -> routines and timers whose wait is over -> late-frame streams -> tweens
//   -> render -> end of frame (deferred destruction)
//
// Engine modules plug into the phases without the runtime knowing them. Game code
// reaches the current runtime through the free functions of Frames.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/FrameStream.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

class RoutineScheduler;

enum class FramePhase { Input, PhysicsWorldStep, BeforeUpdate, Tweens, Render, EndOfFrame, Count };

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that game code and engine modules use; the first one constructed.
  static Runtime& Current();
  static bool HasCurrent();

  Clock& GetClock() { return _clock; }
  const Clock& GetClock() const { return _clock; }
  Random& GetRandom() { return _random; }

  FrameStream& UpdateStream() { return _update; }
  FrameStream& LateUpdateStream() { return _lateUpdate; }
  FrameStream& FixedUpdateStream() { return _fixedUpdate; }
  // Engine modules hook a phase here (the scene's Start calls, tweens, rendering, ...).
  FrameStream& Phase(FramePhase phase) { return _phases[static_cast<int>(phase)]; }

  // One-shot timer counted in frame time: fires in the first timer phase whose summed frame
  // time since now exceeds `seconds`.
  Subscription After(float seconds, std::function<void()> handler);
  RoutineScheduler& Routines() { return *_routines; }

  // Runs one whole frame.
  void RunFrame();

  // Set by the host: a quit request ends the run after the current frame.
  void RequestQuit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  void RunTimers();

  struct TimerEntry {
    std::uint64_t id;
    double due;
    std::function<void()> handler;
  };

  Clock _clock;
  Random _random;
  FrameStream _update, _lateUpdate, _fixedUpdate;
  FrameStream _phases[static_cast<int>(FramePhase::Count)];
  std::vector<std::unique_ptr<TimerEntry>> _timers;
  std::uint64_t _nextTimerId = 0;
  bool _runningTimers = false;
  std::unique_ptr<RoutineScheduler> _routines;
  bool _quitRequested = false;
};

}  // namespace Engine
