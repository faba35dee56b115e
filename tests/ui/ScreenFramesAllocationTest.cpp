// The frames of a level under the game page, and of the win popup with its lights turning
// and its bursts flying, allocate nothing (counted through the global operator new,
// tests/ui/AllocationCount.h).
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/ui/AllocationCount.h"
#include "tests/ui/PlayedGame.h"

namespace {

using namespace Tovik::Pigmora;

long NewsOver(UiTest::PlayedGame& g, int frames) {
  const long before = UiTest::AllocationCount();
  g.game.RunFrames(frames);
  return UiTest::AllocationCount() - before;
}

TEST(ScreenFramesAllocationTest, ALevelUnderTheGamePageAndTheWinPopupOverItAllocateNothingFrameAfterFrame) {
  if (!UiTest::CountsAllocations()) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  UiTest::PlayedGame g;
  ASSERT_GT(UiTest::AllocationCount(), 0) << "starting the game is counted";
  g.EnterLevel(0);
  g.game.RunFrames(120);  // the level runs, the page's scale-in is over
  ASSERT_TRUE(g.GameService().IsGameRunning());
  EXPECT_EQ(NewsOver(g, 240), 0) << "a running level under the game page";

  g.Ui().DrawPopup<WinPopup>(std::any(WinPopup::WinPopupInfo{3, 0}), true);
  g.game.RunFrames(75);  // the last star and its burst are out, the lights turn
  ASSERT_GT(g.WinInfo().starsVFXs[2]->ParticleCount(), 0);
  EXPECT_EQ(NewsOver(g, 240), 0) << "the win popup";
}

}  // namespace
