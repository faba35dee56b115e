// A running level's frame allocates nothing once it has settled in: the playfield's passes,
// the star countdown and the hint hand's routine, frame after frame (counted through the
// global operator new).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "RulesWorld.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"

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

namespace {
std::atomic<long> g_news{0};
}

// Sanitizers own operator new themselves: counting is left to the plain build.
#if PIGMORA_COUNT_ALLOCATIONS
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

namespace {

TEST(RulesAllocationTest, ARunningLevelsFrameAllocatesNothing) {
  if (!PIGMORA_COUNT_ALLOCATIONS) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  RulesWorld world;
  world.Controller().HintController()->SetIsHintShow(true);
  world.StartLevel(5);
  world.RunFrames(RulesWorld::FramesOf(Tovik::Pigmora::GameManager::kStartDelay) + 60);
  ASSERT_TRUE(world.Game().IsGameRunning());
  ASSERT_TRUE(world.Controller().HintController()->IsHintNowShowing());
  const float timer = world.Controller().LevelController()->StarsControll()->Timer();
  const long before = g_news.load();
  world.RunFrames(240);
  EXPECT_EQ(g_news.load() - before, 0);
  EXPECT_LT(world.Controller().LevelController()->StarsControll()->Timer(), timer) << "the countdown ran";
}

}  // namespace
