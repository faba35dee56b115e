// The star rating by time, through the real frame loop: three stars within the first
// interval, two within the next, then one; only running frames count.
#include <gtest/gtest.h>

#include <cmath>

#include "RulesWorld.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"
#include "player/Player.h"
#include "player/UserLocalData.h"
#include "ui/Popups/WinPopup.h"

using Engine::Vector3;
using namespace Tovik::Pigmora;

namespace {

const int kStartFrames = RulesWorld::FramesOf(GameManager::kStartDelay);
const int kCheckFrames = RulesWorld::FramesOf(CurrentMoveController::kTimeBeforeLevelCheck);
const int kWinPopupFrames = RulesWorld::FramesOf(LevelController::TIME_BEFORE_SHOW_WIN_POPUP);

// Level 0 is two blobs, won in one move, with a first interval of 2 s and later ones of 8 s;
// level 1 is the three blobs of starter level 2, with intervals of 2 s, then 1 s.
const char* kShortIntervals =
    R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 8, "timeForThreeStars": 2,
        "level": "DataBase/Levels/Level_00", "sprForLevelUI": "Images/L0"},
       {"levelNumber": 1, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 1, "timeForThreeStars": 2,
        "level": "DataBase/Levels/Level_02", "sprForLevelUI": "Images/L1"})";
const Vector3 kLevel0From{2.92f, 1.039f, 0};
const Vector3 kLevel0To{-2.48f, 0, 0};

// Running frames after which the countdown has taken `seconds` off an interval, within one
// frame of float rounding.
int RunningFrames(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

TEST(StarsTest, ThreeThenTwoThenOneStarNeverFewer) {
  RulesWorld world(kShortIntervals);
  world.StartLevel(1);
  StarsControll& stars = *world.Controller().LevelController()->StarsControll();
  // The frozen start does not count.
  world.RunFrames(kStartFrames);
  EXPECT_EQ(stars.Timer(), 2.f);
  const std::int64_t start = world.Frame();
  // A star is lost in the frame after its interval's countdown reaches 0.
  ASSERT_TRUE(world.RunUntil([&] { return stars.StarsCountForCurrenLevel() < 3; }, 200));
  const std::int64_t second = world.Frame();
  EXPECT_GE(second - start, RunningFrames(2) + 1);
  EXPECT_LE(second - start, RunningFrames(2) + 2);
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 2);
  EXPECT_EQ(stars.Timer(), 1.f) << "the next interval starts full in that frame";
  ASSERT_TRUE(world.RunUntil([&] { return stars.StarsCountForCurrenLevel() < 2; }, 200));
  EXPECT_GE(world.Frame() - second, RunningFrames(1) + 1);
  EXPECT_LE(world.Frame() - second, RunningFrames(1) + 2);
  // A third interval runs down and costs nothing; then the countdown stops.
  ASSERT_TRUE(world.RunUntil([&] { return stars.CurrentStar() == 3; }, 200));
  world.RunFrames(600);
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 1);
}

TEST(StarsTest, PausedFramesDoNotCount) {
  RulesWorld world(kShortIntervals);
  world.StartLevel(1);
  StarsControll& stars = *world.Controller().LevelController()->StarsControll();
  world.RunFrames(kStartFrames + 30);
  const float timer = stars.Timer();
  world.Game().SetIsGameRunning(false);
  world.RunFrames(600);
  EXPECT_EQ(stars.Timer(), timer);
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 3);
  world.Game().SetIsGameRunning(true);
  // The interval goes on where it stopped.
  world.RunFrames(RunningFrames(2) - 30 - 2);
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 3);
  world.RunFrames(4);
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 2);
}

TEST(StarsTest, ALevelAlreadyRatedThreeIsNotTimed) {
  RulesWorld world(kShortIntervals);
  world.Record().levelsData[1].starsCount = 3;
  world.StartLevel(1);
  StarsControll& stars = *world.Controller().LevelController()->StarsControll();
  world.RunFrames(kStartFrames + 600);
  EXPECT_FALSE(stars.IsNeedStarCount());
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 3);
  EXPECT_EQ(stars.Timer(), 2.f);
}

TEST(StarsTest, AWinInTheSecondIntervalEarnsTwoStars) {
  RulesWorld world(kShortIntervals);
  world.Record().levelsData[0].starsCount = 2;  // rated before, not with three
  world.StartLevel(0);
  world.RunFrames(kStartFrames + RunningFrames(2) + 10);
  ASSERT_EQ(world.Controller().LevelController()->StarsControll()->StarsCountForCurrenLevel(), 2);
  world.Swipe(kLevel0From, kLevel0To);
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  ASSERT_EQ(world.journal.popups.size(), 1u);
  const auto* info = std::any_cast<WinPopup::WinPopupInfo>(&world.journal.popups[0].message);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->starsWinCount, 2);
}

TEST(StarsTest, TheCountdownWaitsAfterAMoveOnATwoColourFieldAndStopsAtTheWin) {
  RulesWorld world(kShortIntervals);
  world.StartLevel(1);
  StarsControll& stars = *world.Controller().LevelController()->StarsControll();
  world.RunFrames(kStartFrames + 10);
  // Three colours: the first move is not the possible last one; the countdown goes on.
  world.Swipe({-0.064f, -4.145f, 0}, {-0.064f, 4.169f, 0});
  const float afterFirst = stars.Timer();
  world.RunFrames(40);  // past the cooldown after a move
  EXPECT_LT(stars.Timer(), afterFirst);
  // Two colours now: the next move might finish the level, and the countdown waits.
  world.Swipe({-0.064f, 4.169f, 0}, {-3.664f, 0.012f, 0});
  const float afterSecond = stars.Timer();
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  EXPECT_EQ(stars.Timer(), afterSecond);
  EXPECT_TRUE(world.Controller().LevelController()->IsWin());
  EXPECT_EQ(stars.StarsCountForCurrenLevel(), 3);
}

TEST(StarsTest, TheRatingRefusesAMissingCatalogue) {
  RulesWorld world;
  try {
    StarsControll stars(nullptr);
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("allLevels"), std::string::npos);
  }
}

}  // namespace
