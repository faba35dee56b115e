// The global operator new of the test program, counting. Kept apart from any test so the
// standard headers a test includes are not compiled against it.
#include "tests/ui/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define UI_TEST_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UI_TEST_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef UI_TEST_COUNT_ALLOCATIONS
#define UI_TEST_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<long> g_news{0};
}

long UiTest::AllocationCount() { return g_news.load(std::memory_order_relaxed); }
bool UiTest::CountsAllocations() { return UI_TEST_COUNT_ALLOCATIONS != 0; }

// Sanitizers own operator new themselves.
#if UI_TEST_COUNT_ALLOCATIONS
void* operator new(std::size_t size) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  g_news.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
