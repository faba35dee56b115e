// The "level" section of the state dump, as the game service adds it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RulesWorld.h"
#include "core/Automation/GameDump.h"
#include "game/GameManager.h"

namespace {

// Fills the section twice: right after StartLevel, with no frame run and the game not yet running,
// and again after the start delay, one swipe and 60 more frames.
TEST(LevelDumpTest, TheLevelAsTheRulesSeeIt) {
  RulesWorld world;
  world.StartLevel(2);
  nlohmann::ordered_json game = nlohmann::ordered_json::object();
  Tovik::Pigmora::GameDump::Fill(game);
  ASSERT_TRUE(game.contains("level"));
  EXPECT_EQ(game["level"]["isGameRunning"], false);
  world.RunFrames(RulesWorld::FramesOf(Tovik::Pigmora::GameManager::kStartDelay));
  // Bottom blob (colour 2) onto the top blob (colour 0).
  world.Swipe({-0.064f, -4.145f, 0}, {-0.064f, 4.169f, 0});
  world.RunFrames(60);
  // A fresh object, so the key list below comes from this Fill alone and not from keys the first
  // one left.
  game = nlohmann::ordered_json::object();
  Tovik::Pigmora::GameDump::Fill(game);
  const auto& level = game["level"];
  // The keys are gathered in the order an ordered_json keeps, which is insertion order, so the
  // comparison fails on a reordered section as well as on a missing or extra key.
  std::vector<std::string> keys;
  for (auto it = level.begin(); it != level.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys,
            (std::vector<std::string>{"current", "movesLeft", "isStepsEnd", "isWin", "isLose", "stars", "lastUsedColor",
                                      "colours", "dropCount", "hintShowing", "hintStep", "isGameRunning"}));
  EXPECT_EQ(level["current"], 2);
  EXPECT_EQ(level["movesLeft"], 2);
  EXPECT_EQ(level["isStepsEnd"], false);
  EXPECT_EQ(level["isWin"], false);
  EXPECT_EQ(level["isLose"], false);
  EXPECT_EQ(level["stars"], 3);
  EXPECT_EQ(level["lastUsedColor"], 2);
  // The literal 0 states that no drop of colour 0 is left after the swipe. Two colours remain,
  // which fits isWin being false above.
  EXPECT_EQ(level["colours"], (nlohmann::ordered_json{0, world.CountOfColour(1), world.CountOfColour(2)}));
  EXPECT_EQ(level["dropCount"], 84);
  EXPECT_EQ(level["hintShowing"], false);
  EXPECT_EQ(level["hintStep"], 0);
  EXPECT_EQ(level["isGameRunning"], true);
}

TEST(LevelDumpTest, TheSectionGoesWithTheGameService) {
  {
    RulesWorld world;
    nlohmann::ordered_json game = nlohmann::ordered_json::object();
    Tovik::Pigmora::GameDump::Fill(game);
    EXPECT_TRUE(game.contains("level"));
  }
  // The inner scope has ended, so the world's destructor has disposed of the services. Fill must
  // still be callable then, and adds no section.
  nlohmann::ordered_json game = nlohmann::ordered_json::object();
  Tovik::Pigmora::GameDump::Fill(game);
  EXPECT_FALSE(game.contains("level"));
}

}  // namespace
