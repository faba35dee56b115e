// The solver's plan for a settled shipped level, swiped through the real input path in the
// headless game, wins the level in exactly the plan's moves: the blob graph is the game's.
#include <gtest/gtest.h>

#include <chrono>

#include <nlohmann/json.hpp>

#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/HeadlessSession.h"
#include "game/LevelTools/LevelField.h"
#include "game/LevelTools/SolveCommand.h"
#include "game/Levels/AllLevels.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;

namespace {

class SolvedPlanPlay : public ::testing::TestWithParam<int> {};

TEST_P(SolvedPlanPlay, WinsTheLevelInThePlansMoves) {
  const AllLevelsInfo* info = AllLevels::Load()->Find(GetParam());
  ASSERT_NE(info, nullptr);
  HeadlessSession session;
  session.EnterLevel(info->levelNumber, false);
  session.RunFrames(kSettleFrames);
  const FieldPlan plan = FieldPlan::Make(FieldOfPlayfield(*session.Controller().Liquid()), info->level->foeRadius.y,
                                         std::chrono::seconds(10));
  ASSERT_TRUE(plan.solved);
  const LevelController& rules = *session.Controller().LevelController();
  for (const PlannedMove& step : plan.moves) {
    ASSERT_FALSE(rules.IsWin());
    session.Swipe(step.press, step.position);
    session.RunFrames(90);
  }
  for (int i = 0; i < 240 && !rules.IsWin(); ++i) session.RunFrames(1);
  EXPECT_TRUE(rules.IsWin());
  EXPECT_EQ(info->numOfMoveForWinLevel - session.LevelDump()["movesLeft"].get<int>(),
            static_cast<int>(plan.moves.size()));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, SolvedPlanPlay, ::testing::Values(2, 7, 11));

}  // namespace
