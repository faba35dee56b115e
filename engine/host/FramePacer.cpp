#include "engine/host/FramePacer.h"

#include <cmath>

namespace Engine {

namespace {
// A step counts as due this early: display refreshes jitter around the step length, and a
// refresh a little short of it must not leave a frame with no step followed by one with two.
constexpr double kEarlyFraction = 0.25;
}  // namespace

void FramePacer::Reset(double now) {
  _due = now;
  _started = true;
}

int FramePacer::StepsDue(double now) {
  if (!_started) Reset(now);
  const double late = now - (_due - _step * kEarlyFraction);
  if (late < 0) return 0;
  const int steps = static_cast<int>(std::floor(late / _step)) + 1;
  if (steps > _maxSteps) {
    _due = now + _step;
    return _maxSteps;
  }
  _due += _step * steps;
  return steps;
}

double FramePacer::SecondsUntilDue(double now) const {
  if (!_started) return 0;
  const double wait = _due - _step * kEarlyFraction - now;
  return wait > 0 ? wait : 0;
}

}  // namespace Engine
