// Hints, through the real frame loop: spending one restarts the level showing its first step,
// the hand runs the stroke, only swipes that follow the step make moves, the last step frees
// the field; the control tutorial's relaxed rule; a level without a hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/runtime/Subscription.h"
#include "RulesWorld.h"
#include "core/App/GameClient.h"
#include "core/Contracts/ITutorialManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/HintController.h"
#include "game/Hints/HintComponent.h"
#include "game/LevelController.h"
#include "game/Levels/LevelHint.h"
#include "player/Player.h"
#include "player/UserLocalData.h"

using Engine::Vector3;
using namespace Tovik::Pigmora;

namespace {

// Length of the start delay in frames. Tests run one frame more before they swipe, so that the
// field is open for moves.
const int kStartFrames = RulesWorld::FramesOf(GameManager::kStartDelay);

// Hint markers have a depth of their own while swipes are made at z = 0, so depth is removed
// before a marker's position is used for a swipe.
Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }

class HintsTest : public ::testing::Test {
 protected:
  HintController& Hints() { return *world.Controller().HintController(); }
  CurrentMoveController& Moves() { return *world.Controller().CurrentMoveController(); }
  // Dereferences the current step unchecked, so a hint must be showing. Once a step is followed
  // this is the next one, and Start() and End() move with it.
  const HintInfo& Step() { return *Hints().CurrentStep(); }
  Vector3 Start() { return Step().posStart->Position(); }
  Vector3 End() { return Step().posEnd->Position(); }
  // Level 2 of the starter catalogue (two steps), started with its hint requested.
  void StartWithHint(int level = 2) {
    // The request has to come before the level starts, because the start is what uses it up.
    Hints().SetIsHintShow(true);
    world.StartLevel(level);
    world.RunFrames(kStartFrames + 1);
  }
  Vector3 Hand() { return Hints().HintHand()->Position(); }
  bool HandShown() { return Hints().HintHand()->Object().ActiveInHierarchy(); }

  RulesWorld world;
};

// The level is played a little first, so that the restart has something to undo: the budget of 3
// moves falls to 2 and must be back at 3 after the click.
TEST_F(HintsTest, SpendingAHintRestartsTheLevelShowingItsFirstStep) {
  world.Record().extraHintCount = 2;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  world.Swipe({-0.064f, -4.145f, 0}, {-0.064f, 4.169f, 0});
  ASSERT_EQ(Moves().CurrentStep(), 2);
  std::vector<std::pair<int, bool>> counts;
  // Declared after counts, so it is destroyed before the vector its handler writes to.
  Engine::SubscriptionSet subscriptions;
  subscriptions +=
      Hints().OnHintCountChanged.Add([&](int count, bool animate) { counts.emplace_back(count, animate); });
  // Marks where the click's own events begin; the level start and the swipe may have logged some
  // before it.
  const std::size_t events = world.journal.analytics.size();
  Hints().HintBtnClickListener();
  EXPECT_EQ(world.Profile().ExtraHintsCount(), 1);
  ASSERT_GE(world.journal.analytics.size(), events + 2);
  EXPECT_EQ(TestSupport::Describe(world.journal.analytics[events]), "FB LEVEL_HINT_USE data=\"\"");
  EXPECT_EQ(TestSupport::Describe(world.journal.analytics[events + 1]), "FIREBASE LEVEL_HINT_USE data=\"\"");
  EXPECT_EQ(world.journal.analytics[events + 2].name, "LEVEL_START") << "the level restarted";
  EXPECT_EQ(Moves().CurrentStep(), 3);
  EXPECT_GT(world.CountOfColour(0), 0) << "its drops are as laid out again";
  EXPECT_FALSE(world.Game().IsGameRunning());
  EXPECT_TRUE(Hints().IsHintNowShowing());
  EXPECT_FALSE(Hints().IsHintShow()) << "the request is used by the start";
  EXPECT_EQ(Hints().CurrentHint(), 0);
  EXPECT_TRUE(HandShown());
  // No frame has run since the click, so the hand must be exactly on the start point.
  EXPECT_EQ(Vector3::Distance(Hand(), Start()), 0.f);
  // Only the last report counts here: the stock went from 2 to 1, animated.
  EXPECT_EQ(counts.back(), std::make_pair(1, true));
}

TEST_F(HintsTest, AnEmptyStockIsCreditedWithTwoAndNoHintShows) {
  world.Record().extraHintCount = 0;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  std::vector<std::pair<int, bool>> counts;
  Engine::SubscriptionSet subscriptions;
  subscriptions +=
      Hints().OnHintCountChanged.Add([&](int count, bool animate) { counts.emplace_back(count, animate); });
  // The total must stay the same, since topping up the stock is not a use of a hint.
  const std::size_t events = world.journal.analytics.size();
  Hints().HintBtnClickListener();
  EXPECT_EQ(world.Profile().ExtraHintsCount(), 2);
  EXPECT_EQ(world.journal.analytics.size(), events);
  EXPECT_TRUE(world.Game().IsGameRunning()) << "the level goes on";
  EXPECT_FALSE(Hints().IsHintNowShowing());
  // The whole list is compared, so the top-up from 0 to 2 must be reported once and not in two
  // steps.
  EXPECT_EQ(counts, (std::vector<std::pair<int, bool>>{{2, true}}));
}

TEST_F(HintsTest, TheHandGlidesFromTheStartToTheEndRestsAndStartsAgain) {
  // StartWithHint is not used here: it runs frames, and the hand would have left the start point
  // before it is measured.
  Hints().SetIsHintShow(true);
  world.StartLevel(2);
  const Vector3 start = Start(), end = End();
  EXPECT_EQ(Hand(), start);
  EXPECT_NEAR(Hints().HintHand()->Rotation(), 90.f, 1e-3f) << "its right axis points up the stroke";
  // 6 units a second, frozen start or not.
  world.RunFrames(30);
  // 30 frames are half a second at 60 frames a second, so 3 units.
  EXPECT_NEAR(Vector3::Distance(Hand(), start), 3.f, 1e-3f);
  // Rounded up to whole frames: a stroke of 8.35 units needs 83.5 frames and so ends in the 84th.
  // The hand must stop exactly on the end there, not overshoot it.
  const int strokeFrames = static_cast<int>(std::ceil(Vector3::Distance(start, end) / HintController::kSpeed * 60));
  world.RunFrames(strokeFrames - 30);
  EXPECT_EQ(Hand(), end);
  const int rest = RulesWorld::FramesOf(HintController::kStrokePause);
  // One frame short of the pause, to pin down its last frame. The next frame only puts the hand
  // back on the start, and the one after it moves it by 6 / 60 = 0.1 units.
  world.RunFrames(rest - 1);
  EXPECT_EQ(Hand(), end) << "it rests at the end";
  world.RunFrames(1);
  EXPECT_EQ(Hand(), start) << "and runs the stroke again";
  world.RunFrames(1);
  EXPECT_NEAR(Vector3::Distance(Hand(), start), 0.1f, 1e-3f);
}

TEST_F(HintsTest, OnlyPressesAndReleasesNearTheStepsPointsAreTaken) {
  StartWithHint();
  const Vector3 start = Start(), end = End();
  // Points at a distance `d` from `p` (the check measures in 3D; the markers sit in front of
  // the drops), away from the other point of the step.
  auto at = [](Vector3 p, Vector3 away, float d) {
    // The marker's depth uses up part of the distance. With z = -1.5 and d = 4.5 the planar part
    // is sqrt(20.25 - 2.25), about 4.24. d must not be smaller than the depth, or the root is not
    // a number.
    const float planar = std::sqrt(d * d - p.z * p.z);
    const Vector3 dir = Flat(p - away).Normalized();
    return Flat(p) + dir * planar;
  };
  // The flag tells a press, measured from the step's start, from a release, measured from its end.
  // The pairs put the limit for both between 4.49 and 4.51 units.
  EXPECT_TRUE(Hints().CheckHintExecution(at(start, end, 4.49f), true));
  EXPECT_FALSE(Hints().CheckHintExecution(at(start, end, 4.51f), true));
  EXPECT_TRUE(Hints().CheckHintExecution(at(end, start, 4.49f), false));
  EXPECT_FALSE(Hints().CheckHintExecution(at(end, start, 4.51f), false));
  // A press there starts no swipe; a release there makes no move.
  world.Swipe(at(start, end, 4.6f), Flat(end));
  EXPECT_EQ(Moves().CurrentStep(), 3);
  // The press is exactly on the start, so only the release, on another blob, can be the reason
  // that no move is made.
  world.Swipe(Flat(start), {-3.664f, 0.012f, 0});
  EXPECT_EQ(Moves().CurrentStep(), 3);
  EXPECT_EQ(Hints().CurrentHint(), 0);
}

TEST_F(HintsTest, EachFollowedSwipeAdvancesAndTheLastOneFreesTheField) {
  StartWithHint();
  ASSERT_TRUE(world.FollowHintStep());
  EXPECT_EQ(Moves().CurrentStep(), 2);
  EXPECT_EQ(Hints().CurrentHint(), 1);
  EXPECT_TRUE(HandShown());
  EXPECT_EQ(Vector3::Distance(Hand(), Start()), 0.f) << "the next step's stroke begins";
  world.RunFrames(60);
  ASSERT_TRUE(world.FollowHintStep());
  EXPECT_FALSE(Hints().IsHintNowShowing());
  EXPECT_FALSE(HandShown());
  // With no hint showing the check lets every press through, even one this far from the strokes.
  EXPECT_TRUE(Hints().CheckHintExecution({30, 30, 0}, true));
  EXPECT_FALSE(world.FollowHintStep()) << "nothing left to follow";
  // The win is decided some time after the last move, so frames have to pass before it is asked
  // for.
  world.RunFrames(200);
  EXPECT_TRUE(world.Controller().LevelController()->IsWin());
}

TEST_F(HintsTest, TheControlTutorialTakesAnySwipeAndThenRunsTheStrokesBackwards) {
  StartWithHint();
  // The cast to a reference throws if the registered manager is not the recording one, so the test
  // cannot go on with the wrong object.
  auto& tutorials =
      dynamic_cast<TestSupport::RecordingTutorials&>(*GameClient::Get<Tovik::Tutorial::ITutorialManager>());
  // Set only after the hinted level has started, so the start itself ran as for an ordinary hint.
  tutorials.base.active = true;
  std::vector<std::string> logged;
  const int listener =
      Engine::Log::AddListener([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  // Far outside the reach that a press needs without the tutorial. Asking alone changes nothing;
  // the strokes turn round only when a move is made.
  EXPECT_TRUE(Hints().CheckHintExecution({-20, -20, 0}, true));
  EXPECT_FALSE(Hints().IsTutorialHintChanged());
  // Released on the left blob, not the step's end (the top blob).
  world.Swipe({-0.064f, -4.145f, 0}, {-3.664f, 0.012f, 0});
  // The listener writes to a local vector, so it must be gone before the test returns.
  Engine::Log::RemoveListener(listener);
  EXPECT_EQ(Moves().CurrentStep(), 2);
  EXPECT_EQ(Hints().CurrentHint(), 1);
  EXPECT_TRUE(Hints().IsTutorialHintChanged());
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "isBaseHintPlay"), 1);
  // The second stroke starts at its end.
  EXPECT_EQ(Vector3::Distance(Hand(), End()), 0.f);
  world.RunFrames(10);
  // 10 frames at 0.1 units each, counted from the end because the stroke now runs the other way.
  EXPECT_NEAR(Vector3::Distance(Hand(), End()), 1.f, 1e-3f);
}

TEST(HintWithoutATemplateTest, ARequestedHintOnALevelWithoutOneLeavesFreePlay) {
  nlohmann::json level =
      nlohmann::json::parse(TestSupport::ReadFile(PIGMORA_SOURCE_DIR "/assets/DataBase/Levels/Level_02.json"));
  // The swipe played is the first step of the level's own hint, which the copy goes without.
  const std::string hintFile = PIGMORA_SOURCE_DIR "/assets/" + level["hint"].get<std::string>() + ".json";
  // The path and the step are read while the level still names its hint; after the next line there
  // would be no string to get.
  const HintStep first = LevelHint::ReadSteps(hintFile, nlohmann::json::parse(TestSupport::ReadFile(hintFile))).at(0);
  level["hint"] = nullptr;
  // A catalogue with this one level, numbered 0, whose file is the changed copy.
  RulesWorld world(
      R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 8,
          "timeForThreeStars": 9, "level": "DataBase/Levels/NoHint", "sprForLevelUI": "Images/L0"})",
      {{"DataBase/Levels/NoHint.json", level.dump()}});
  std::vector<std::string> logged;
  const int listener =
      Engine::Log::AddListener([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  HintController& hints = *world.Controller().HintController();
  hints.SetIsHintShow(true);
  world.StartLevel(0);
  Engine::Log::RemoveListener(listener);
  // The whole line is matched with the level number at its end, and it must be logged exactly
  // once.
  EXPECT_EQ(std::count(logged.begin(), logged.end(),
                       "<color=red>there is not hintComponent in level asset level = </color> 0"),
            1);
  EXPECT_FALSE(hints.IsHintNowShowing());
  EXPECT_FALSE(hints.HintHand()->Object().ActiveInHierarchy());
  world.RunFrames(kStartFrames + 1);
  EXPECT_TRUE(hints.CheckHintExecution({25, 25, 0}, true));
  world.Swipe({first.posStart.x, first.posStart.y, 0}, {first.posEnd.x, first.posEnd.y, 0});
  // The same swipe makes an ordinary move, taking the budget from 3 to 2.
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 2);
}

}  // namespace
