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

#include "tests/support/CountingOperatorNew.h"

namespace {

TEST(RulesAllocationTest, ARunningLevelsFrameAllocatesNothing) {
  if (!TestSupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  RulesWorld world;
  world.Controller().HintController()->SetIsHintShow(true);
  world.StartLevel(5);
  world.RunFrames(RulesWorld::FramesOf(Tovik::Pigmora::GameManager::kStartDelay) + 60);
  ASSERT_TRUE(world.Game().IsGameRunning());
  ASSERT_TRUE(world.Controller().HintController()->IsHintNowShowing());
  const float timer = world.Controller().LevelController()->StarsControll()->Timer();
  const long before = TestSupport::AllocationCount();
  world.RunFrames(240);
  EXPECT_EQ(TestSupport::AllocationCount() - before, 0);
  EXPECT_LT(world.Controller().LevelController()->StarsControll()->Timer(), timer) << "the countdown ran";
}

}  // namespace
