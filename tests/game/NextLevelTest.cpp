// The level the next-level and play buttons lead to, over the starter catalogue: levels 0 to
// 5 in pack FIRST, 6 to 11 in pack SECOND.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RulesWorld.h"
#include "engine/runtime/Log.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "player/UserLocalData.h"

using namespace Tovik::Pigmora;

namespace {

struct NextLevelCase {
  std::string name;
  int currentLevel, lastLevel, levelWhenFinishedAll;
  bool level6Open;
  int expectedLevel, expectedWhenFinishedAll;
  std::string logLine;  // empty: none expected
};

void PrintTo(const NextLevelCase& c, std::ostream* out) { *out << c.name; }

class NextLevelTest : public ::testing::TestWithParam<NextLevelCase> {};

TEST_P(NextLevelTest, ChoosesTheLevelOfTheNextStart) {
  const NextLevelCase& c = GetParam();
  RulesWorld world;
  UserLocalData& record = world.Record();
  record.currentLevel = c.currentLevel;
  record.lastLevel = c.lastLevel;
  record.lastLevelWhenFinishedAll = c.levelWhenFinishedAll;
  record.levelsData[6].isOpen = c.level6Open;
  std::vector<std::string> logged;
  const int listener =
      Engine::Log::AddListener([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  world.Controller().LevelController()->SetNextLevel();
  Engine::Log::RemoveListener(listener);
  EXPECT_EQ(world.Profile().CurrentLevel(), c.expectedLevel);
  EXPECT_EQ(world.Profile().LevelWhenFinishedAll(), c.expectedWhenFinishedAll);
  EXPECT_EQ(world.Profile().LastLevel(), c.lastLevel) << "the frontier is the win popup's to move";
  if (!c.logLine.empty()) {
    EXPECT_EQ(std::count(logged.begin(), logged.end(), c.logLine), 1);
  }
  // The choice is saved with the profile.
  EXPECT_NE(
      TestSupport::ReadFile(world.storage / "data.dat").find("\"currentLevel\":" + std::to_string(c.expectedLevel)),
      std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextLevelTest,
                         ::testing::Values(
                             // After a win the frontier is one ahead: the next level of the pack.
                             NextLevelCase{"AfterAWinTheFrontierInThePack", 2, 3, 0, false, 3, 0, ""},
                             // Level 0 skips the frontier check, whatever the frontier.
                             NextLevelCase{"LevelZeroGoesToTheFrontier", 0, 4, 0, false, 4, 0, ""},
                             NextLevelCase{"LevelZeroOnTheFrontierStays", 0, 0, 0, false, 0, 0, ""},
                             // Playing the frontier, with its next level in the same pack: stay on it.
                             NextLevelCase{"FrontierBeingPlayedStays", 4, 4, 0, false, 4, 0, ""},
                             // A frontier level in a locked pack keeps the player where they are.
                             NextLevelCase{"FrontierInALockedPackKeepsTheLevel", 5, 6, 0, false, 5, 0, ""},
                             NextLevelCase{"FrontierInAnOpenPackIsPlayed", 5, 6, 0, true, 6, 0, ""},
                             // Playing the last level of a pack, the frontier: the next pack's first level if open.
                             NextLevelCase{"PackEndBeingPlayedLockedNextPack", 5, 5, 0, false, 5, 0, ""},
                             NextLevelCase{"PackEndBeingPlayedOpenNextPack", 5, 5, 0, true, 6, 0, ""},
                             // Playing the last level before it is won: no level after it, so it stays.
                             NextLevelCase{"LastLevelBeingPlayedStays", 11, 11, 3, true, 11, 3, ""},
                             // Every level won: the replay from 0 upward, wrapping after the last.
                             NextLevelCase{"AllWonReplaysFromZero", 11, 12, 0, true, 0, 1, "Last level 0"},
                             NextLevelCase{"AllWonReplaysTheNext", 0, 12, 1, true, 1, 2, "Last level 1"},
                             NextLevelCase{"AllWonReplayWraps", 10, 12, 11, true, 11, 0, "Last level 11"}),
                         [](const auto& info) { return info.param.name; });

TEST(NextLevelReplayTest, TheReplayGoesThroughEveryLevelOncePerActionAndWraps) {
  RulesWorld world;
  world.Record().lastLevel = 12;
  std::vector<int> played;
  for (int i = 0; i < 14; ++i) {
    world.Controller().LevelController()->SetNextLevel();
    played.push_back(world.Profile().CurrentLevel());
  }
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1}));
}

}  // namespace
