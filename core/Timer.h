#pragma once
// One timer of the timer service: counts its period down in frame time and calls its handler
// with its parameters when the period has run out.

#include <any>
#include <vector>

#include "core/Contracts/TimerHandler.h"

namespace Tovik::Pigmora {

class Timer {
 public:
  // Throws std::invalid_argument naming `handler` when the handler has no callback.
  Timer(TimerHandler handler, std::vector<std::any> parameters, float time, bool loop);

  // One frame: the frame time comes off the time left; once the summed frame time exceeds the
  // period, the handler runs, then a looping timer starts its period again (the overshoot is
  // dropped) and a one-shot timer is finished.
  void Update();

  const TimerHandler& Handler() const { return _handler; }

  // The argument passed to the handler.
  std::vector<std::any> parameters;
  // A one-shot timer has fired.
  bool finished = false;
  // The timer's number, unique within the run.
  int index = 0;

 private:
  float _time;
  float _currentTime;
  bool _loop;
  TimerHandler _handler;
};

}  // namespace Tovik::Pigmora
