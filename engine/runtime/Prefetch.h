#pragma once
// A hint to start loading the cache line holding `address`, for a pass over many scattered
// objects that knows which one it reads a few steps ahead. It never faults (a null or stale
// address is fine) and changes no result.

#include <cstddef>

namespace Engine {

inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

inline constexpr std::size_t kCacheLine = 64;
// Objects this many steps ahead are asked for: far enough for a load from memory to arrive.
inline constexpr int kPrefetchAhead = 8;

}  // namespace Engine
