#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;

// Steps the pacer gives over one second of display refreshes at `hz`.
int StepsInOneSecond(double hz) {
  Engine::FramePacer pacer(kStep, 4);
  pacer.Reset(0);
  int steps = 0;
  for (int frame = 0; frame < static_cast<int>(hz); ++frame) steps += pacer.StepsDue(frame / hz);
  return steps;
}

TEST(FramePacerTest, GameTimeFollowsTheClockAtAnyRefreshRate) {
  // 30 Hz draws two steps a frame, 90 and 120 Hz skip some refreshes: 60 steps a second each.
  for (const double hz : {30.0, 60.0, 90.0, 120.0, 144.0}) {
    const int steps = StepsInOneSecond(hz);
    EXPECT_GE(steps, 59) << hz << " Hz";
    EXPECT_LE(steps, 61) << hz << " Hz";
  }
}

TEST(FramePacerTest, ARefreshAlittleShortOfAStepStillRunsOne) {
  // A 60 Hz display whose refreshes come 0.3 ms early or late never gives 0 then 2 steps.
  Engine::FramePacer pacer(kStep, 4);
  pacer.Reset(0);
  double now = 0;
  std::vector<int> steps;
  for (int frame = 0; frame < 120; ++frame) {
    steps.push_back(pacer.StepsDue(now));
    now += kStep + (frame % 2 == 0 ? -0.0003 : 0.0003);
  }
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], 1) << "refresh " << i;
}

TEST(FramePacerTest, AStallRunsAtMostTheCapThenDropsTheBacklog) {
  Engine::FramePacer pacer(kStep, 4);
  pacer.Reset(0);
  ASSERT_EQ(pacer.StepsDue(0), 1);
  EXPECT_EQ(pacer.StepsDue(2.0), 4);  // two seconds stalled: four steps, not 120
  EXPECT_EQ(pacer.StepsDue(2.0 + kStep), 1);
}

TEST(FramePacerTest, ResetAfterAPauseCatchesNothingUp) {
  Engine::FramePacer pacer(kStep, 4);
  pacer.Reset(0);
  pacer.StepsDue(0);
  pacer.Reset(30.0);  // back after thirty seconds in the background
  EXPECT_EQ(pacer.StepsDue(30.0), 1);
  EXPECT_EQ(pacer.StepsDue(30.0 + kStep / 2), 0);
  EXPECT_GT(pacer.SecondsUntilDue(30.0 + kStep / 2), 0);
}

}  // namespace
