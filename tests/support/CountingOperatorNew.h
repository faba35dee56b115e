#pragma once
// The global operator new of a test program, counting every allocation. Include it in exactly
// one .cpp of a test program (it defines the replacement operators). Sanitizers own operator
// new themselves, so under them nothing is replaced and nothing is counted: tests skip.

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PIGMORA_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIGMORA_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef PIGMORA_COUNT_ALLOCATIONS
#define PIGMORA_COUNT_ALLOCATIONS 1
#endif

namespace TestSupport {
inline std::atomic<long> g_allocationCount{0};
inline constexpr bool kCountsAllocations = PIGMORA_COUNT_ALLOCATIONS != 0;
// Allocations made through the global operator new so far.
inline long AllocationCount() { return g_allocationCount.load(std::memory_order_relaxed); }
}  // namespace TestSupport

#if PIGMORA_COUNT_ALLOCATIONS
// With optimisation GCC takes these for the standard operators and reports free() of memory
// from operator new (-Wmismatched-new-delete); here new is malloc, so every pair matches.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  TestSupport::g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  TestSupport::g_allocationCount.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif
