#pragma once
// Arithmetic on counters (coins, stars, stock) that stops at the int range instead of
// wrapping: a balance at the largest int plus a reward stays the largest int, never turns
// negative (signed overflow is also undefined behaviour).

#include <limits>

namespace Engine {

inline int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int SaturatingSubtract(int a, int b) {
  int difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace Engine
