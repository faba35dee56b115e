#include "engine/runtime/Random.h"

namespace Engine {

// Own mappings instead of std distributions, whose results differ between standard libraries.
int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(_engine() % span));
}

float Random::Value() { return static_cast<float>(_engine() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace Engine
