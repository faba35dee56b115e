// A level from its start to its end, through the real frame loop: the frozen start, the win
// check after a move, the win popup, the loss path, and the level events in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RulesWorld.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IGameManager.h"
#include "engine/platform/Device.h"
#include "engine/runtime/Log.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"
#include "player/Player.h"
#include "player/UserLocalData.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/WinPopup.h"

using Engine::Vector3;
using namespace Tovik::Pigmora;

namespace {

// Level 0 of the starter catalogue: two blobs; this swipe gives the left one the right one's
// colour.
const Vector3 kLevel0From{2.92f, 1.039f, 0};
const Vector3 kLevel0To{-2.48f, 0, 0};
// Level 2: three blobs of three colours (top 0, left 1, bottom 2).
const Vector3 kLevel2Bottom{-0.064f, -4.145f, 0};
const Vector3 kLevel2Top{-0.064f, 4.169f, 0};

// Waits are derived from the game's own delay constants, so a changed delay moves the expected
// frames along with it.
const int kStartFrames = RulesWorld::FramesOf(GameManager::kStartDelay);
const int kCheckFrames = RulesWorld::FramesOf(CurrentMoveController::kTimeBeforeLevelCheck);
const int kWinPopupFrames = RulesWorld::FramesOf(LevelController::TIME_BEFORE_SHOW_WIN_POPUP);

// Renders the journal from index from onwards; a test passes an earlier journal size to see only
// the events sent since then.
std::vector<std::string> Described(const TestSupport::RulesJournal& journal, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < journal.analytics.size(); ++i)
    out.push_back(TestSupport::Describe(journal.analytics[i]));
  return out;
}

std::vector<Vector3> Positions(const LiquidCompressible& liquid) {
  std::vector<Vector3> out;
  for (const Drop* drop : liquid.Drops()) out.push_back(drop->Transf()->Position());
  return out;
}

// Compares drop by drop in list order, with a tolerance of 1e-6 for each distance. A different
// number of drops counts as a difference.
bool Same(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Vector3::Distance(a[i], b[i]) > 1e-6f) return false;
  return true;
}

TEST(GameLoopTest, AStartedLevelIsFrozenForHalfASecondThenRuns) {
  RulesWorld world;
  world.StartLevel(0);
  ASSERT_EQ(world.Liquid().Drops().size(), 60u);
  const auto atStart = Positions(world.Liquid());
  // A press during the frozen start is not handled.
  world.Press(kLevel0From);
  world.Release(kLevel0To);
  world.RunFrames(kStartFrames - 3);
  // Together with the check after the next single frame this pins the start to one exact frame:
  // still frozen here, running one frame later.
  EXPECT_FALSE(world.Game().IsGameRunning());
  EXPECT_TRUE(Same(Positions(world.Liquid()), atStart));
  // CurrentStep counts the moves left. It still stands at 3, so the swipe made during the freeze
  // cost nothing and was not kept for later.
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 3);
  EXPECT_EQ(world.Controller().LevelController()->StarsControll()->Timer(), 9.f);  // not counting
  world.RunFrames(1);
  EXPECT_TRUE(world.Game().IsGameRunning());
  world.RunFrames(30);
  EXPECT_FALSE(Same(Positions(world.Liquid()), atStart)) << "the drops settle once they move";
}

TEST(GameLoopTest, StopWithinTheDelayDoesNotCancelThePendingStart) {
  RulesWorld world;
  world.StartLevel(0);
  world.RunFrames(5);
  world.Game().StopGame();
  EXPECT_TRUE(world.Liquid().Drops().empty());
  // Five frames of the delay have already passed, so this wait outlasts the rest of it. The
  // pending start still fires, although StopGame has emptied the playfield.
  world.RunFrames(kStartFrames);
  EXPECT_TRUE(world.Game().IsGameRunning());
}

TEST(GameLoopTest, PausingFreezesTheDropsAndTheFrameUpdates) {
  RulesWorld world;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 20);
  world.Game().SetIsGameRunning(false);
  const auto paused = Positions(world.Liquid());
  const float timer = world.Controller().LevelController()->StarsControll()->Timer();
  // The same swipe is made again after the game resumes and then takes a move. That shows it was
  // the pause, not the swipe itself, that kept the count at 3 here.
  world.Swipe(kLevel2Bottom, kLevel2Top);
  world.RunFrames(60);
  EXPECT_TRUE(Same(Positions(world.Liquid()), paused));
  EXPECT_EQ(world.Controller().LevelController()->StarsControll()->Timer(), timer);
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 3);
  world.Game().SetIsGameRunning(true);
  world.Swipe(kLevel2Bottom, kLevel2Top);
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 2);
}

TEST(GameLoopTest, RestartLoadsTheSameLevelAgainAndACurrentLevelServesOneStart) {
  RulesWorld world;
  world.Profile().SetCurrentLevel(2);
  world.Controller().SetCurrentLevel(3);
  world.Game().StartGame();
  EXPECT_EQ(world.Liquid().Drops().size(), 96u);
  // The controller's level 3 took precedence over the profile's level 2 for this start and was
  // then reset to -1. The restart below therefore falls back to the profile and loads 84 drops
  // instead of 96.
  EXPECT_EQ(world.Controller().CurrentLevel(), -1);
  world.RunFrames(kStartFrames + 1);
  world.Game().RestartGame();
  EXPECT_FALSE(world.Game().IsGameRunning());
  EXPECT_EQ(world.Liquid().Drops().size(), 84u) << "the player's current level, level 2";
}

TEST(GameLoopTest, MovesVibrateOnlyWithVibrationOn) {
  RulesWorld world;
  world.StartLevel(2);
  world.RunFrames(kStartFrames + 1);
  // Only the difference from this count matters, so vibrations recorded earlier do not disturb the
  // test.
  const int before = Engine::Device::Current().Record().vibrations;
  world.Swipe(kLevel2Bottom, kLevel2Top);
  EXPECT_EQ(Engine::Device::Current().Record().vibrations, before + 1);
  world.Profile().SetIsVibrateOn(false);
  world.RunFrames(40);
  world.Swipe(kLevel2Top, {-3.664f, 0.012f, 0});
  // The count going from 2 to 1 proves that the second move was taken, so the missing vibration
  // comes from the setting and not from a refused swipe.
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 1);
  EXPECT_EQ(Engine::Device::Current().Record().vibrations, before + 1);
}

TEST(LevelControllerTest, AOneColourSwipeWinsAtTheCheckAndAsksForTheWinPopupLater) {
  RulesWorld world;
  world.StartLevel(0);
  world.RunFrames(kStartFrames + 1);
  const std::int64_t move = world.Swipe(kLevel0From, kLevel0To);
  ASSERT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 2);
  LevelController& level = *world.Controller().LevelController();
  ASSERT_TRUE(world.RunUntil([&] { return level.IsWin(); }, kCheckFrames + 5));
  // RunUntil allows 5 spare frames, so a late win is reported here as a wrong frame number rather
  // than as a bare timeout.
  EXPECT_EQ(world.Frame(), move + kCheckFrames);
  EXPECT_EQ(world.DistinctColours(), 1);
  EXPECT_TRUE(world.journal.popups.empty());
  ASSERT_TRUE(world.RunUntil([&] { return !world.journal.popups.empty(); }, kWinPopupFrames + 5));
  const TestSupport::PopupCall& popup = world.journal.popups[0];
  EXPECT_EQ(popup.frame, move + kCheckFrames + kWinPopupFrames);
  EXPECT_EQ(popup.popup, std::type_index(typeid(WinPopup)));
  EXPECT_TRUE(popup.setMainPriority);
  // The pointer form of any_cast gives null for another message type instead of throwing, so a
  // wrong message fails at the next assertion.
  const auto* info = std::any_cast<WinPopup::WinPopupInfo>(&popup.message);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->starsWinCount, 3);
  // The popup gets the level number counted from 0, while the events below count from 1: level 0
  // is reported as "1".
  EXPECT_EQ(info->currentLevel, 0);
  // Input ended with the win; the popup opens once.
  world.Swipe(kLevel0To, kLevel0From);
  // Long enough for another check and another popup, had the swipe back been accepted.
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  EXPECT_EQ(world.journal.popups.size(), 1u);
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 2);

  const std::vector<std::string> events = Described(world.journal);
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"(FB LEVEL_START {level number="1"})",
                        R"(FIREBASE LEVEL_START {level number="1"})",
                        R"(FB Level_1_Start {level number="1"})",
                        R"(FIREBASE Level_1_Start {level number="1"})",
                        R"(FB LEVEL_COMPLETE {level number="1", stars earned="3", moves left="2"})",
                        R"(FIREBASE LEVEL_COMPLETE {level number="1", stars earned="3", moves left="2"})",
                        R"(FB Level_1_Complete {level number="1", stars earned="3", moves left="2"})",
                        R"(FIREBASE Level_1_Complete {level number="1", stars earned="3", moves left="2"})",
                    }));
  // The completion events go out in the popup's frame, not at the earlier win check.
  EXPECT_EQ(world.journal.analytics.back().frame, popup.frame);
  // A new player: the control tutorial starts with the level and stops before the popup.
  EXPECT_EQ(world.journal.lines, (std::vector<std::string>{"PlayTutorial BASE", "StopTutotial BASE", "DrawPopup"}));
}

TEST(LevelControllerTest, DisposingTheWinCheckKeepsTheWinButOpensNoPopup) {
  RulesWorld world;
  world.StartLevel(0);
  world.RunFrames(kStartFrames + 1);
  world.Swipe(kLevel0From, kLevel0To);
  LevelController& level = *world.Controller().LevelController();
  ASSERT_TRUE(world.RunUntil([&] { return level.IsWin(); }, kCheckFrames + 5));
  const std::size_t events = world.journal.analytics.size();
  // Cancels what was still to come after the win: the popup and the completion events sent with
  // it. The win flag, already set by the check, stays.
  world.Game().DisposeLevelWinCheck();
  world.RunFrames(kWinPopupFrames * 2);
  EXPECT_TRUE(level.IsWin());
  EXPECT_TRUE(world.journal.popups.empty());
  EXPECT_EQ(world.journal.analytics.size(), events);
  // The next level's win opens its popup again.
  world.Game().RestartGame();
  world.RunFrames(kStartFrames + 1);
  world.Swipe(kLevel0From, kLevel0To);
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  EXPECT_EQ(world.journal.popups.size(), 1u);
}

// Level 1 of this catalogue has one move for three blobs of three colours.
const char* kOneMoveLevels =
    R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 8, "timeForThreeStars": 9,
        "level": "DataBase/Levels/Level_00", "sprForLevelUI": "Images/Levels/Level_00"},
       {"levelNumber": 1, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 1, "timeForTwoStars": 8, "timeForThreeStars": 9,
        "level": "DataBase/Levels/Level_02", "sprForLevelUI": "Images/Levels/Level_02"})";

// The parameter tells whether the player has already finished the extra-moves tutorial.
class LossTest : public ::testing::TestWithParam<bool> {};

// The failure events are the same for both parameters, but the outcome differs. With the tutorial
// finished, the level is lost and the game-over popup opens; otherwise the tutorial plays, no
// popup opens and IsLose stays false.
TEST_P(LossTest, RunningOutOfMovesLosesAtTheCheck) {
  const bool extraMovesTutorialFinished = GetParam();
  RulesWorld world(kOneMoveLevels);
  world.Record().tutorialExtraMovesFinished = extraMovesTutorialFinished;
  world.StartLevel(1);
  world.RunFrames(kStartFrames + 1);
  const std::int64_t move = world.Swipe(kLevel2Bottom, kLevel2Top);
  CurrentMoveController& moves = *world.Controller().CurrentMoveController();
  EXPECT_EQ(moves.CurrentStep(), 0);
  EXPECT_TRUE(moves.IsStepsEnd());
  // No further move is taken.
  world.RunFrames(40);
  // The accepted swipe gave the top blob the bottom one's colour 2, leaving colour 1 on the left
  // blob alone. The next swipe would carry colour 1 to the top, so an unchanged count shows that
  // it was refused.
  const int left = world.CountOfColour(1);
  world.Swipe({-3.664f, 0.012f, 0}, kLevel2Top);
  world.RunFrames(40);
  EXPECT_EQ(world.CountOfColour(1), left);
  // LEVEL_START, "Level_2_Start" and "LEVEL_LAST_2_START", each to both channels.
  const std::size_t startEvents = world.journal.analytics.size();
  // Level 1 is the last of this two-level catalogue, hence the LEVEL_LAST_ pair among the six. The
  // frames run since the move must fit inside the check delay, or failure events would already be
  // counted here.
  ASSERT_EQ(startEvents, 6u);
  // The result is not tested, because a timeout would show up as a wrong frame number in the next
  // line.
  world.RunUntil([&] { return world.journal.analytics.size() > startEvents; }, kCheckFrames + 5);
  EXPECT_EQ(world.Frame(), move + kCheckFrames);
  LevelController& level = *world.Controller().LevelController();
  EXPECT_FALSE(level.IsWin());
  EXPECT_EQ(level.IsLose(), extraMovesTutorialFinished);
  if (extraMovesTutorialFinished) {
    ASSERT_EQ(world.journal.popups.size(), 1u);
    EXPECT_EQ(world.journal.popups[0].popup, std::type_index(typeid(GameOverPopup)));
    // Unlike the win popup, this one carries no message and does not ask for main priority.
    EXPECT_FALSE(world.journal.popups[0].message.has_value());
    EXPECT_FALSE(world.journal.popups[0].setMainPriority);
    EXPECT_EQ(std::count(world.journal.lines.begin(), world.journal.lines.end(), "PlayTutorial EXTRA_MOVES"), 0);
  } else {
    EXPECT_TRUE(world.journal.popups.empty());
    EXPECT_EQ(world.journal.lines.back(), "PlayTutorial EXTRA_MOVES");
  }
  EXPECT_EQ(Described(world.journal, startEvents),
            (std::vector<std::string>{
                R"(FB LEVEL_FAILED {level number="2", stars earned=0, moves left=0})",
                R"(FIREBASE LEVEL_FAILED {level number="2", stars earned=0, moves left=0})",
                R"(FB Level_2_Failed {level number="2", stars earned=0, moves left=0})",
                R"(FIREBASE Level_2_Failed {level number="2", stars earned=0, moves left=0})",
                "FB LEVEL_LAST_2_FAILED data=\"\"",
                "FIREBASE LEVEL_LAST_2_FAILED data=\"\"",
            }));
  // The check is not repeated for the level.
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  // Three failure names on two channels make the six events; a repeated check would add more.
  EXPECT_EQ(world.journal.analytics.size(), startEvents + 6);
}

INSTANTIATE_TEST_SUITE_P(ExtraMovesTutorial, LossTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Finished" : "NotFinished"; });

// The only move leaves 0 moves and a single colour, so the conditions for losing and winning hold
// at the same check. The win has to take precedence.
TEST(LevelControllerTest, TheLastMoveMakingOneColourIsAWinNotALoss) {
  // Level 0 with a budget of one move.
  RulesWorld world(
      R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 1, "timeForTwoStars": 8,
                       "timeForThreeStars": 9, "level": "DataBase/Levels/Level_00", "sprForLevelUI": "Images/L0"})");
  // With the tutorial unfinished, a loss would leave IsLose false, as LossTest shows, and the
  // check on it below would prove nothing.
  world.Record().tutorialExtraMovesFinished = true;
  world.StartLevel(0);
  world.RunFrames(kStartFrames + 1);
  world.Swipe(kLevel0From, kLevel0To);
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  LevelController& level = *world.Controller().LevelController();
  EXPECT_TRUE(level.IsWin());
  EXPECT_FALSE(level.IsLose());
  ASSERT_EQ(world.journal.popups.size(), 1u);
  EXPECT_EQ(world.journal.popups[0].popup, std::type_index(typeid(WinPopup)));
  for (const auto& call : world.journal.analytics) EXPECT_EQ(call.name.find("FAILED"), std::string::npos) << call.name;
}

// Level events by level number in a catalogue of 32 levels: the numbered ones for levels 1
// to 30 only, the "LEVEL_LAST_" ones for the last level only.
std::string ManyLevels(int count) {
  // Joins the records with commas and adds no enclosing brackets, the same form as kOneMoveLevels.
  // The records all use the drops of Level_00, so one swipe wins whichever level is started.
  std::string records;
  for (int i = 0; i < count; ++i)
    records +=
        (i ? "," : "") + std::string(R"({"levelNumber": )") + std::to_string(i) +
        R"(, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 3, "timeForTwoStars": 8, "timeForThreeStars": 9,
                   "level": "DataBase/Levels/Level_00", "sprForLevelUI": "Images/L"})";
  return records;
}

struct LevelEventsCase {
  // Counted from 0, while the event names count from 1: level 29 sends Level_30_Start.
  int level;
  std::vector<std::string> start;     // names at the level start, each to FB then FIREBASE
  std::vector<std::string> complete;  // names at the win
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Failure messages then show the level instead of raw bytes.
void PrintTo(const LevelEventsCase& c, std::ostream* out) { *out << "level " << c.level; }

class LevelEventsTest : public ::testing::TestWithParam<LevelEventsCase> {};

TEST_P(LevelEventsTest, EventsAtStartAndWin) {
  const LevelEventsCase& c = GetParam();
  RulesWorld world(ManyLevels(32));
  std::vector<std::string> logged;
  const int listener =
      Engine::Log::AddListener([&](Engine::LogLevel, std::string_view line) { logged.emplace_back(line); });
  // The listener is attached before this call so that a line logged during the start is caught
  // too.
  world.StartLevel(c.level);
  world.RunFrames(kStartFrames + 1);
  // Splits the journal in two: events below this index belong to the start, those from it onwards
  // to the win.
  const std::size_t atStart = world.journal.analytics.size();
  world.Swipe(kLevel0From, kLevel0To);
  world.RunFrames(kCheckFrames + kWinPopupFrames);
  // Removed before the assertions and before logged goes out of scope, since the listener writes
  // into that local vector.
  Engine::Log::RemoveListener(listener);
  // Checks the events of a range in pairs and returns one name for each pair. The range must hold
  // an even number of events, because the partner at i + 1 is read without a bounds check.
  auto names = [&](std::size_t from, std::size_t to) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < to; i += 2) {
      EXPECT_EQ(world.journal.analytics[i].channel, Enumerators::AnalyticType::FACEBOOK_ANAlYTICS);
      EXPECT_EQ(world.journal.analytics[i + 1].channel, Enumerators::AnalyticType::FIREBASE);
      // Cuts off the channel prefix, 3 characters for "FB " and 9 for "FIREBASE ", so that name
      // and parameters must match across the two channels.
      EXPECT_EQ(TestSupport::Describe(world.journal.analytics[i]).substr(3),
                TestSupport::Describe(world.journal.analytics[i + 1]).substr(9));
      out.push_back(world.journal.analytics[i].name);
    }
    return out;
  };
  EXPECT_EQ(names(0, atStart), c.start);
  EXPECT_EQ(names(atStart, world.journal.analytics.size()), c.complete);
  // ManyLevels(32) numbers its levels 0 to 31.
  const bool last = c.level == 31;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "LAST level send event -->> START"), last ? 1 : 0);
  EXPECT_EQ(std::count(logged.begin(), logged.end(), "LAST level send event -->> COMPLETED"), last ? 1 : 0);
}

// The cases sit on both sides of the two limits: 29 is the last level with numbered events, 30 has
// only the general ones, and 31, the last level, adds the LEVEL_LAST_ events. Level 0 covers the
// lower end.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelEventsTest,
    ::testing::Values(LevelEventsCase{0, {"LEVEL_START", "Level_1_Start"}, {"LEVEL_COMPLETE", "Level_1_Complete"}},
                      LevelEventsCase{29, {"LEVEL_START", "Level_30_Start"}, {"LEVEL_COMPLETE", "Level_30_Complete"}},
                      LevelEventsCase{30, {"LEVEL_START"}, {"LEVEL_COMPLETE"}},
                      LevelEventsCase{
                          31, {"LEVEL_START", "LEVEL_LAST_32_START"}, {"LEVEL_COMPLETE", "LEVEL_LAST_32_COMPLETED"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
