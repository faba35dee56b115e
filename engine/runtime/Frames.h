/*
 * Short forwards to the runtime that is current at the moment of each call. A handler stays on the
 * stream it was subscribed to, even if another runtime becomes current later.
 */
#pragma once
// Frame streams, timers and routines on the current runtime, for game code:
//   disposables += Engine::Frames::EveryUpdate([this] { Tick(); });
//   disposables += Engine::Frames::Timer(2.7f, [this] { CheckLevel(); });

#include <functional>

#include "engine/runtime/Runtime.h"

namespace Engine::Frames {

inline Subscription EveryUpdate(std::function<void()> fn) {
  return Runtime::Current().UpdateStream().Subscribe(std::move(fn));
}
inline Subscription EveryLateUpdate(std::function<void()> fn) {
  return Runtime::Current().LateUpdateStream().Subscribe(std::move(fn));
}
inline Subscription EveryFixedUpdate(std::function<void()> fn) {
  return Runtime::Current().FixedUpdateStream().Subscribe(std::move(fn));
}
inline Subscription Timer(float seconds, std::function<void()> fn) {
  return Runtime::Current().After(seconds, std::move(fn));
}
// The fixed frame delta, not a measured time.
inline float DeltaTime() { return Runtime::Current().GetClock().DeltaTime(); }
inline double Time() { return Runtime::Current().GetClock().Time(); }
// Counts from 0, and is -1 until the first frame has begun.
inline std::int64_t FrameCount() { return Runtime::Current().GetClock().FrameCount(); }
inline Random& Rng() { return Runtime::Current().GetRandom(); }

}  // namespace Engine::Frames
