#pragma once
// Game time that follows the wall clock in a window or a page: each call says how many fixed
// steps (one frame's delta each) are due by `now`, so a display that draws 30 frames a second
// runs two steps a drawn frame, and one that refreshes at 90 or 120 Hz runs a step on only
// some of its frames. A stall runs at most `maxSteps` steps and then drops the backlog, so the
// game does not race to catch up. Headless runs do not use it: one step a frame, as fast as
// they go.

namespace Engine {

class FramePacer {
 public:
  FramePacer(double stepSeconds, int maxSteps) : _step(stepSeconds), _maxSteps(maxSteps) {}

  // Starts the schedule at `now` (also after a pause: time spent hidden is not caught up).
  void Reset(double now);
  // Steps due by `now`, 0 to maxSteps; the schedule moves on by as many.
  int StepsDue(double now);
  // Seconds from `now` until the next step is due (0 when it is due).
  double SecondsUntilDue(double now) const;

  void SetStep(double stepSeconds) { _step = stepSeconds; }

 private:
  double _step;
  int _maxSteps;
  double _due = 0;
  bool _started = false;
};

}  // namespace Engine
