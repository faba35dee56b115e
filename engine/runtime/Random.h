#pragma once
// The one seeded random generator of a run (--seed): same seed, same sequence, on every machine.

#include <cstdint>
#include <random>

namespace Engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : _engine(seed) {}
  void Seed(std::uint32_t seed) { _engine.seed(seed); }
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  float Value();
  std::uint32_t Next() { return _engine(); }

 private:
  std::mt19937 _engine;
};

}  // namespace Engine
