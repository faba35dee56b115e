#pragma once
// The process's resident memory over a long run: a sample at the end of the first minute of
// game time (everything the game keeps is loaded by then), then the largest seen after it.
// A run whose memory keeps growing after that minute is leaking.

#include <cstdint>

namespace Soak {

class MemoryWatch {
 public:
  static constexpr std::int64_t kSettledFrame = 60 * 60;  // one minute at 60 frames a second
  // Growth past the settled sample that counts as a leak.
  static constexpr std::int64_t kAllowedGrowthBytes = 16 << 20;

  void Frame(std::int64_t frame);
  bool Settled() const { return _settled > 0; }
  std::int64_t SettledBytes() const { return _settled; }
  std::int64_t LargestBytes() const { return _largest; }
  bool Flat() const { return !Settled() || _largest - _settled <= kAllowedGrowthBytes; }

  static std::int64_t ResidentBytes();

 private:
  std::int64_t _settled = 0;
  std::int64_t _largest = 0;
};

}  // namespace Soak
