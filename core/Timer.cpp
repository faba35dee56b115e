#include "core/Timer.h"

#include <stdexcept>

#include "engine/runtime/Clock.h"
#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

Timer::Timer(TimerHandler handler, std::vector<std::any> parameters, float time, bool loop)
    : parameters(std::move(parameters)), _time(time), _currentTime(time), _loop(loop), _handler(std::move(handler)) {
  if (!_handler.callback) throw std::invalid_argument("Value cannot be null. (Parameter 'handler')");
}

void Timer::Update() {
  _currentTime -= Engine::Frames::DeltaTime();
  // Frame times are not exact: 30 frames of 1/60 s must not count as more than 0.5 s.
  if (_currentTime < -Engine::Clock::kTimeEpsilon) {
    _handler.callback(parameters);
    if (_loop)
      _currentTime = _time;
    else
      finished = true;
  }
}

}  // namespace Tovik::Pigmora
