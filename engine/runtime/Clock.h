#pragma once
// Frame time. Every frame lasts one fixed delta (1/60 s by default), in both hosts.

#include <cstdint>

namespace Engine {

class Clock {
 public:
  static constexpr float kDefaultDelta = 1.0f / 60.0f;
  // Waits count as over when their summed frame time exceeds the wait by more than this:
  // float frame deltas are not exact, and 30 frames of 1/60 s must not count as more than 0.5 s.
  static constexpr double kTimeEpsilon = 1e-5;

  float DeltaTime() const { return _delta; }
  float FixedDeltaTime() const { return _delta; }
  // Summed frame time up to the end of the current frame.
  double Time() const { return _time; }
  // Number of the current frame, counting from 0; -1 before the first frame.
  std::int64_t FrameCount() const { return _frame; }

  void SetDelta(float delta) { _delta = delta; }
  void BeginFrame() {
    ++_frame;
    _time += static_cast<double>(_delta);
  }

  // Settings the windowed host honours.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
  bool NeverSleep() const { return _neverSleep; }
  void SetNeverSleep(bool value) { _neverSleep = value; }

 private:
  float _delta = kDefaultDelta;
  double _time = 0;
  std::int64_t _frame = -1;
  int _targetFrameRate = 60;
  bool _neverSleep = false;
};

}  // namespace Engine
