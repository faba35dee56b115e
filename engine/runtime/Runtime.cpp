/*
 * Runs the frame loop and the one-shot timers. The first runtime built becomes the one Current()
 * returns until it is destroyed. Timers share one list in which id 0 marks a finished entry, and
 * such entries are swept out when no timer pass is running.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/runtime/FrameStats.h"
#include "engine/runtime/RoutineScheduler.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : _routines(std::make_unique<RoutineScheduler>(_clock)) {
  if (g_current == nullptr) g_current = this;
}

Runtime::~Runtime() {
  // Routines end first, while the clock and the current-runtime pointer they may use are still in
  // place.
  _routines.reset();
  if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
  if (g_current == nullptr) throw std::logic_error("No engine runtime exists");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

Subscription Runtime::After(float seconds, std::function<void()> handler) {
  const std::uint64_t id = ++_nextTimerId;
  _timers.push_back(std::make_unique<TimerEntry>(TimerEntry{id, _clock.Time() + seconds, std::move(handler)}));
  return Subscription([this, id] {
    for (auto& t : _timers)
      if (t->id == id) t->id = 0;
    // During a pass the entry is only marked, because erasing would shift the indices RunTimers
    // walks by.
    if (!_runningTimers) std::erase_if(_timers, [](const auto& t) { return t->id == 0; });
  });
}

void Runtime::RunTimers() {
  _runningTimers = true;
  const double now = _clock.Time();
  // Timers added by a handler lie past this count and wait for the next pass. The vector may grow
  // meanwhile, but each entry is its own allocation, so t stays valid.
  const std::size_t count = _timers.size();
  for (std::size_t i = 0; i < count; ++i) {
    TimerEntry* t = _timers[i].get();
    if (t->id != 0 && now - t->due > Clock::kTimeEpsilon) {
      t->id = 0;  // one-shot: gone before it runs, so disposing it from its handler is harmless
      t->handler();
    }
  }
  _runningTimers = false;
  std::erase_if(_timers, [](const auto& t) { return t->id == 0; });
}

void Runtime::RunFrame() {
  FramePartScope streams(FramePart::Streams);
  _clock.BeginFrame();
  Phase(FramePhase::Input).Run();
  _fixedUpdate.Run();
  {
    FramePartScope physics(FramePart::Physics);
    Phase(FramePhase::PhysicsWorldStep).Run();
  }
  // The scene manager runs queued Start calls and due scene loads here, ahead of this frame's
  // update stream.
  Phase(FramePhase::BeforeUpdate).Run();
  _update.Run();
  _routines->RunPhase();
  RunTimers();
  _lateUpdate.Run();
  Phase(FramePhase::Tweens).Run();
  {
    FramePartScope render(FramePart::RenderSubmit);
    Phase(FramePhase::Render).Run();
  }
  Phase(FramePhase::EndOfFrame).Run();
}

}  // namespace Engine
