#pragma once
// The callback of a timer of the timer service. Its identity is explicit: the owner object and
// a key naming the step it runs. Stopping a timer names the same owner and key; the callable
// itself is never compared.
//
//   timers->AddTimer({this, "SlideIn", [this](auto&) { SlideInStep(); }}, {}, dt, true);
//   timers->StopTimer({this, "SlideIn"});

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tovik::Pigmora {

struct TimerHandler {
  using Callback = std::function<void(std::vector<std::any>& parameters)>;

  TimerHandler() = default;
  TimerHandler(const void* owner, std::string key, Callback callback = {})
      : owner(owner), key(std::move(key)), callback(std::move(callback)) {}

  // Same owner and same key: the same handler.
  bool SameAs(const TimerHandler& other) const { return owner == other.owner && key == other.key; }

  const void* owner = nullptr;
  std::string key;
  Callback callback;
};

}  // namespace Tovik::Pigmora
