#pragma once
// Seeded random input for the soak run, fed through the real input path one frame at a time:
// taps and drags anywhere on the screen, releases, clicks on a button that is visible and
// enabled right now (found through the game's automation dump), and Escape. The same seed
// gives the same input, frame for frame.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/runtime/Math.h"

namespace Soak {

class RandomInput {
 public:
  explicit RandomInput(std::uint32_t seed) : _random(seed) {}

  // Queues this frame's input into Engine::Input (latched in the next frame).
  void Frame();

  std::int64_t Taps() const { return _taps; }
  std::int64_t Drags() const { return _drags; }
  std::int64_t Clicks() const { return _clicks; }
  std::int64_t Escapes() const { return _escapes; }

 private:
  struct Step {
    enum class Kind { Move, Press, Release, EscapeDown, EscapeUp } kind;
    Engine::Vector2 point;
  };
  void StartTap(Engine::Vector2 at);
  void StartDrag();
  bool StartClick();
  Engine::Vector2 AnyPoint();
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

  std::mt19937 _random;
  std::vector<std::vector<Step>> _plan;  // frame by frame, the next frame first
  std::size_t _next = 0;
  std::int64_t _taps = 0, _drags = 0, _clicks = 0, _escapes = 0;
};

}  // namespace Soak
