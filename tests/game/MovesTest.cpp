// The move counter: the budget at the start, a move's count and its level check, extra moves
// and the credit of an empty stock, through the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "RulesWorld.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "player/UserLocalData.h"

using Engine::Vector3;
using namespace Tovik::Pigmora;

namespace {

const int kStartFrames = RulesWorld::FramesOf(GameManager::kStartDelay);
const int kCheckFrames = RulesWorld::FramesOf(CurrentMoveController::kTimeBeforeLevelCheck);

// Level 2 of the starter catalogue (budget 3): blobs top (colour 0), left (1), bottom (2).
const Vector3 kTop{-0.064f, 4.169f, 0};
const Vector3 kLeft{-3.664f, 0.012f, 0};
const Vector3 kBottom{-0.064f, -4.145f, 0};

// What the move counter reported, in order.
struct Reports {
  std::vector<std::tuple<int, int, bool>> steps;
  std::vector<std::pair<int, bool>> stock;
  std::vector<bool> movesEnd;
  explicit Reports(CurrentMoveController& moves) {
    subscriptions += moves.OnUpdateStepForLevel.Add(
        [this](int now, int before, bool start) { steps.emplace_back(now, before, start); });
    subscriptions +=
        moves.OnUpdateGetMoreSteps.Add([this](int count, bool animate) { stock.emplace_back(count, animate); });
    subscriptions += moves.OnMovesEnd.Add([this](bool end) { movesEnd.push_back(end); });
  }
  Engine::SubscriptionSet subscriptions;
};

TEST(MovesTest, TheBudgetShowsAtStartAndEachMoveCountsOneAndLocksUntilTheCheck) {
  RulesWorld world;
  CurrentMoveController& moves = *world.Controller().CurrentMoveController();
  Reports reports(moves);
  world.Record().extraMovesCount = 4;
  world.StartLevel(2);
  EXPECT_EQ(reports.steps, (std::vector<std::tuple<int, int, bool>>{{3, 4, true}}));
  EXPECT_EQ(reports.stock, (std::vector<std::pair<int, bool>>{{4, false}}));
  EXPECT_EQ(reports.movesEnd, std::vector<bool>{false});
  world.RunFrames(kStartFrames + 1);
  world.Swipe(kBottom, kTop);
  EXPECT_EQ(reports.steps.back(), std::make_tuple(2, 3, false));
  EXPECT_EQ(reports.movesEnd, (std::vector<bool>{false, true}));
  world.RunFrames(kCheckFrames);
  // The check unlocks the page's buttons: the field shows two colours.
  EXPECT_EQ(reports.movesEnd, (std::vector<bool>{false, true, false}));
}

TEST(MovesTest, QuickMovesMakeOneCheckAfterTheLastOfThem) {
  RulesWorld world;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  CurrentMoveController& moves = *world.Controller().CurrentMoveController();
  Reports reports(moves);
  world.Swipe(kBottom, kTop);
  world.RunFrames(40);
  const std::int64_t last = world.Swipe(kTop, kLeft);
  ASSERT_EQ(moves.CurrentStep(), 1);
  std::vector<std::int64_t> checks;
  Engine::SubscriptionSet subscriptions;
  subscriptions +=
      world.Controller().CurrentMoveController()->OnMovesEnd.Add([&](bool) { checks.push_back(world.Frame()); });
  world.RunFrames(kCheckFrames + 60);
  // One check, a whole wait after the second move; it finds the field won.
  EXPECT_EQ(checks, std::vector<std::int64_t>{last + kCheckFrames});
  EXPECT_TRUE(world.Controller().LevelController()->IsWin());
  EXPECT_EQ(reports.movesEnd.back(), true) << "a won field keeps the buttons locked";
}

struct ExtraMoveCase {
  std::string name;
  int stock;       // the player's extra-move stock
  int grant;       // added to the shown stock first (the extra-moves tutorial's grant)
  int movesAdded;  // to the level
  int stockAfter;  // in the profile
  bool thrown;     // EXTRA_MOVES_USE to both channels
};

class ExtraMoveTest : public ::testing::TestWithParam<ExtraMoveCase> {};

TEST_P(ExtraMoveTest, TheButtonUsesAGrantOrCreditsAnEmptyStock) {
  const ExtraMoveCase& c = GetParam();
  RulesWorld world;
  world.Record().extraMovesCount = c.stock;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  CurrentMoveController& moves = *world.Controller().CurrentMoveController();
  moves.SetCurrentAdditionalSteps(moves.CurrentAdditionalSteps() + c.grant);
  Reports reports(moves);
  const std::size_t events = world.journal.analytics.size();
  moves.ExtraMoveBtnClick();
  EXPECT_EQ(moves.CurrentStep(), 3 + c.movesAdded);
  EXPECT_EQ(world.Profile().ExtraMovesCount(), c.stockAfter);
  EXPECT_EQ(moves.CurrentAdditionalSteps(), c.stockAfter);
  EXPECT_EQ(reports.stock, (std::vector<std::pair<int, bool>>{{c.stockAfter, true}}));
  if (c.movesAdded) {
    EXPECT_EQ(reports.steps, (std::vector<std::tuple<int, int, bool>>{{5, 3, false}}));
  } else {
    EXPECT_TRUE(reports.steps.empty());
  }
  std::vector<std::string> thrown;
  for (std::size_t i = events; i < world.journal.analytics.size(); ++i)
    thrown.push_back(TestSupport::Describe(world.journal.analytics[i]));
  const std::vector<std::string> expected =
      c.thrown ? std::vector<std::string>{"FB EXTRA_MOVES_USE data=\"\"", "FIREBASE EXTRA_MOVES_USE data=\"\""}
               : std::vector<std::string>{};
  EXPECT_EQ(thrown, expected);
  // The profile keeps the stock across levels.
  EXPECT_NE(
      TestSupport::ReadFile(world.storage / "data.dat").find("\"extraMovesCount\":" + std::to_string(c.stockAfter)),
      std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Stocks, ExtraMoveTest,
                         ::testing::Values(ExtraMoveCase{"StockOfOne", 1, 0, 2, 0, true},
                                           ExtraMoveCase{"StockOfThree", 3, 0, 2, 2, true},
                                           ExtraMoveCase{"EmptyStock", 0, 0, 0, 2, false},
                                           ExtraMoveCase{"TutorialGrantLeavesTheStock", 0, 1, 2, 0, true}),
                         [](const auto& info) { return info.param.name; });

TEST(MovesTest, AnExtraMoveAfterTheLastMoveLetsPlayGoOnOnceMovesAreAllowedAgain) {
  RulesWorld world;
  world.Record().extraMovesCount = 1;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  CurrentMoveController& moves = *world.Controller().CurrentMoveController();
  world.Swipe(kBottom, kTop);
  world.RunFrames(40);
  world.Swipe(kTop, kBottom);  // the blob takes its own colour: no move
  ASSERT_EQ(moves.CurrentStep(), 2);
  moves.ExtraMoveBtnClick();
  EXPECT_EQ(moves.CurrentStep(), 4);
  EXPECT_FALSE(moves.IsStepsEnd());
  // Extra moves do not clear the end of moves; the tutorial's end does.
  for (int i = 0; i < 4; ++i) moves.UpdateSteps();
  EXPECT_TRUE(moves.IsStepsEnd());
  moves.GetMoreAmountOfSteps();
  EXPECT_TRUE(moves.IsStepsEnd());
  moves.ResetGame();
  EXPECT_FALSE(moves.IsStepsEnd());
}

TEST(MovesTest, ACheckPendingAtARestartRunsAgainstTheRestartedLevel) {
  RulesWorld world;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  world.Swipe(kBottom, kTop);
  std::vector<bool> ends;
  Engine::SubscriptionSet subscriptions;
  subscriptions += world.Controller().CurrentMoveController()->OnMovesEnd.Add([&](bool end) { ends.push_back(end); });
  world.Game().RestartGame();
  ends.clear();
  world.RunFrames(kCheckFrames);
  // The restarted level has its fresh budget and three colours: no loss, buttons unlocked.
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_FALSE(world.Controller().LevelController()->IsLose());
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 3);
}

}  // namespace
