// Every level of the packaged catalogue is won by following its own hint, step by step with
// the hintSwipe script command, within its move budget; the win popup follows. One world
// plays the levels one after another, as a player moving through the catalogue would.
#include <gtest/gtest.h>

#include <string>

#include "RulesWorld.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "game/Levels/AllLevels.h"
#include "ui/Popups/WinPopup.h"

using namespace Tovik::Pigmora;

namespace {

// Frames between steps: the colour wave has spread and the cooldown after a move is over.
constexpr int kSettleFrames = 90;
// From the last step to the win popup: the level check and the popup's delay, with room.
constexpr int kEndFrames = 163 + 91 + 30;

TEST(CatalogueHintsTest, EveryLevelIsWonByFollowingItsHint) {
  RulesWorld world;
  const auto levels = world.Controller().LevelController()->AllLevels();
  ASSERT_FALSE(levels->AllLevelsInfos().empty());
  for (const AllLevelsInfo* info : levels->SortedByLevelNumber()) {
    SCOPED_TRACE("level " + std::to_string(info->levelNumber));
    world.journal = {};
    world.Game().StopGame();
    world.Controller().HintController()->SetIsHintShow(true);
    world.StartLevel(info->levelNumber);
    HintController& hints = *world.Controller().HintController();
    ASSERT_TRUE(hints.IsHintNowShowing()) << "the level has a hint";
    world.RunFrames(RulesWorld::FramesOf(GameManager::kStartDelay) + kSettleFrames);
    int steps = 0;
    while (hints.IsHintNowShowing()) {
      ASSERT_TRUE(world.FollowHintStep());
      ++steps;
      world.RunFrames(kSettleFrames);
    }
    EXPECT_EQ(steps, static_cast<int>(info->level->hint.steps.size()));
    CurrentMoveController& moves = *world.Controller().CurrentMoveController();
    EXPECT_GE(moves.CurrentStep(), 0);
    EXPECT_EQ(info->numOfMoveForWinLevel - moves.CurrentStep(), steps) << "every step made one move";
    world.RunFrames(kEndFrames);
    EXPECT_TRUE(world.Controller().LevelController()->IsWin()) << world.DistinctColours() << " colours left";
    ASSERT_EQ(world.journal.popups.size(), 1u);
    const auto* win = std::any_cast<WinPopup::WinPopupInfo>(&world.journal.popups[0].message);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->currentLevel, info->levelNumber);
  }
}

}  // namespace
