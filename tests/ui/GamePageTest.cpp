// The game page in the whole game, headless through the real frame loop: its moves counter,
// its stock counters, its buttons and how they lock.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Contracts/ILocalizationManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/ui/PlayedGame.h"
#include "ui/Popups/SettingsPopup.h"

using namespace Tovik::Pigmora;

namespace {

// Reads x alone; the tests below take 1 as full size and 0 as shrunk away.
float ScaleOf(const Engine::UI::Text* text) { return text->GetTransform().LocalScale().x; }

// Level 0 under the game page, its frozen start and the page's scale-in over, with its hint
// asked for when `withHint`.
void PlayLevel0(UiTest::PlayedGame& g, bool withHint = false) {
  // Set before the level is entered, so the level already starts with the hint asked for or not.
  // The tests that call HintSwipe pass true.
  g.Controller().HintController()->SetIsHintShow(withHint);
  g.EnterLevel(0);
  g.game.RunFrames(100);
}

TEST(GamePageTest, ALevelStartShowsItsBudgetAtOnceWithNoFadingNumber) {
  UiTest::PlayedGame g;
  PlayLevel0(g);
  auto& info = g.PageInfo();
  // Level 0 has a budget of 3, so starting with 12 changes the number shown and would reveal a
  // fade or a spring. The 90 frames watched are 1.5 s at 60 a second, longer than the animation of
  // a move, and the first check comes before any frame has run.
  g.Controller().CurrentMoveController()->StartLevelSteps(12);
  for (int frame = 0; frame < 90; ++frame) {
    ASSERT_EQ(info.txtCurrentStep->GetText(), "12") << frame;
    ASSERT_EQ(ScaleOf(info.txtCurrentStep), 1.f) << frame;
    ASSERT_EQ(info.txtLastStep->Alpha(), 0.f) << frame;
    g.game.RunFrames(1);
  }
}

TEST(GamePageTest, TheLevelLabelNamesTheLevelFromOneInTheLanguageInForce) {
  UiTest::PlayedGame g;
  // Levels are numbered from zero here, so 4 reads as 5 on the label. No frame runs after the
  // language change below: the label must follow within the call.
  g.EnterLevel(4);
  g.game.RunFrames(40);
  const Engine::UI::Text* label = g.PageInfo().txtLevel;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetText(), "LEVEL 5");
  GameClient::Get<ILocalizationManager>()->SetLanguage(Enumerators::Language::UK, false);
  EXPECT_EQ(label->GetText(), "РІВЕНЬ 5");
}

TEST(GamePageTest, AMoveFadesTheOldNumberWhileTheNewOneSpringsUpWithinOneAndAQuarterSeconds) {
  UiTest::PlayedGame g;
  PlayLevel0(g, true);
  auto& info = g.PageInfo();
  g.Controller().CurrentMoveController()->StartLevelSteps(12);
  ASSERT_TRUE(g.HintSwipe());  // the move is made in the frame of the release, the last one run
  EXPECT_EQ(info.txtCurrentStep->GetText(), "11");
  EXPECT_EQ(info.txtLastStep->GetText(), "12");
  EXPECT_GT(info.txtLastStep->Alpha(), 0.95f);
  EXPECT_EQ(info.txtLastStep->GetColor().r, 1.f) << "the old number is white";

  // Frames are counted from the move, and -1 means not seen yet. Each of the three marks keeps the
  // first frame that meets its condition.
  float lastAlpha = info.txtLastStep->Alpha(), highest = 0;
  int faded = -1, springing = -1, settled = -1;
  for (int frame = 1; frame <= 90; ++frame) {
    g.game.RunFrames(1);
    const float alpha = info.txtLastStep->Alpha(), scale = ScaleOf(info.txtCurrentStep);
    EXPECT_LE(alpha, lastAlpha) << frame;
    lastAlpha = alpha;
    if (faded < 0 && alpha == 0) faded = frame;
    if (springing < 0 && scale > 0) springing = frame;
    // A spring can pass through exactly 1 on its way past full size, so a scale of 1 counts as
    // settled only more than 50 frames after the growth began. With growth seen at frame 15, that
    // is frame 66 at the earliest.
    if (springing > 0 && settled < 0 && frame > springing + 50 && scale == 1) settled = frame;
    highest = std::max(highest, scale);
  }
  EXPECT_EQ(faded, 45) << "0.75 s";
  EXPECT_NEAR(springing, 15, 2) << "after 0.25 s (the wait ends in the frame past it, the tween starts there)";
  EXPECT_GT(highest, 1.05f) << "it springs past full size";
  EXPECT_GT(settled, 0);
  // 1.25 s is 75 frames, and one more is allowed for the late start of the tween.
  EXPECT_LE(settled, 76) << "full size within 1.25 s of the move";
  EXPECT_EQ(info.txtCurrentStep->GetText(), "11");
}

TEST(GamePageTest, AnimatingTheHintCounterStopsTheExtraMoveCountersAnimationWhereItStands) {
  UiTest::PlayedGame g;
  PlayLevel0(g);
  auto& info = g.PageInfo();
  ASSERT_EQ(info.txtAttemptsExtraMoves->GetText(), "2");
  ASSERT_EQ(info.txtAttemptsHints->GetText(), "2");

  g.game.Click("GamePage", "btnGetMoreAttempts");
  // 18 frames are 0.3 s, which lands in the middle of the shrink, before the number is swapped.
  g.game.RunFrames(18);
  const float shrinking = ScaleOf(info.txtAttemptsExtraMoves);
  EXPECT_LT(shrinking, 1.f);
  EXPECT_EQ(info.txtAttemptsExtraMoves->GetText(), "2") << "the number changes out of sight";

  // Spending a hint restarts the level (its start shows the extra-move stock plainly) and
  // animates the hint counter.
  g.game.Click("GamePage", "btnWatchHint");
  // Strictly between 0 and the earlier reading: the counter shrank a little further before it was
  // stopped, but never reached the point where its number changes.
  const float stopped = ScaleOf(info.txtAttemptsExtraMoves);
  EXPECT_GT(stopped, 0.f);
  EXPECT_LT(stopped, shrinking);
  // Over two seconds of exact equality: a tween still running, even slowly, would move the scale
  // in some frame.
  for (int frame = 0; frame < 130; ++frame) {
    g.game.RunFrames(1);
    ASSERT_EQ(ScaleOf(info.txtAttemptsExtraMoves), stopped) << frame;
  }
  EXPECT_EQ(info.txtAttemptsExtraMoves->GetText(), "1");
  EXPECT_EQ(info.txtAttemptsHints->GetText(), "1");
  EXPECT_EQ(ScaleOf(info.txtAttemptsHints), 1.f) << "the hint counter's animation ran to its end";

  // The next level start brings the stopped counter back to full size.
  g.GameService().RestartGame();
  // Read with no frame in between, so the restart itself must set the scale, not an animation.
  EXPECT_EQ(ScaleOf(info.txtAttemptsExtraMoves), 1.f);
  EXPECT_EQ(info.txtAttemptsExtraMoves->GetText(), "1");
}

TEST(GamePageTest, WhileAHintIsAskedForUnlockingLeavesTheHintButtonOff) {
  UiTest::PlayedGame g;
  PlayLevel0(g);
  auto& info = g.PageInfo();
  // Spending a hint restarts the level; the start unlocks the page's buttons.
  g.game.Click("GamePage", "btnWatchHint");
  auto buttons = g.game.Dump()["screens"]["GamePage"];
  EXPECT_EQ(buttons["btnWatchHint"]["enabled"], false);
  EXPECT_EQ(buttons["btnRestart"]["enabled"], true);
  EXPECT_EQ(buttons["btnSettings"]["enabled"], true);
  EXPECT_EQ(buttons["btnGetMoreAttempts"]["enabled"], true);

  HintController& hints = *g.Controller().HintController();
  // The hint button is on only when the page is enabled and no hint is asked for; the other three
  // follow isEnabled alone. A failure prints both flags, so "10" means a hint asked for on a
  // disabled page.
  const struct {
    bool hintAskedFor, isEnabled, hintButton, others;
  } cases[] = {
      {true, true, false, true},
      {false, true, true, true},
      {true, false, false, false},
      {false, false, false, false},
  };
  for (const auto& c : cases) {
    hints.SetIsHintShow(c.hintAskedFor);
    g.Page().SetButtonsEnable(c.isEnabled);
    EXPECT_EQ(info.btnWatchHint->Enabled(), c.hintButton) << c.hintAskedFor << c.isEnabled;
    for (const auto* button : {info.btnRestart, info.btnSettings, info.btnGetMoreAttempts})
      EXPECT_EQ(button->Enabled(), c.others) << c.hintAskedFor << c.isEnabled;
  }
  // The level-start event of the game controller turns the hint button on again.
  hints.SetIsHintShow(true);
  // With a hint asked for, this call leaves the hint button off, so finding it on afterwards is
  // the work of ResetUI.
  g.Page().SetButtonsEnable(true);
  g.Controller().ResetUI();
  EXPECT_TRUE(info.btnWatchHint->Enabled());
}

TEST(GamePageTest, AMoveLocksTheButtonsUntilTheLevelCheck) {
  UiTest::PlayedGame g;
  PlayLevel0(g, true);
  g.Controller().CurrentMoveController()->StartLevelSteps(12);
  ASSERT_TRUE(g.HintSwipe());
  EXPECT_EQ(g.game.Dump()["screens"]["GamePage"]["btnRestart"]["enabled"], false);
  // 160 frames are about 2.7 s after the move. Ten more are enough for the win to be recorded.
  g.game.RunFrames(160);
  EXPECT_EQ(g.game.Dump()["screens"]["GamePage"]["btnRestart"]["enabled"], false);
  // The check finds one colour: the level is won, and the buttons stay locked.
  g.game.RunFrames(10);
  EXPECT_EQ(g.game.Dump()["level"]["isWin"], true);
  EXPECT_EQ(g.game.Dump()["screens"]["GamePage"]["btnRestart"]["enabled"], false);
}

TEST(GamePageTest, TheRestartButtonThrowsTwoRestartEventsThenRestartsTheLevel) {
  UiTest::PlayedGame g;
  PlayLevel0(g);
  // Moves the budget away from the level's own 3, so that seeing 3 again at the end proves the
  // restart put it back.
  g.Controller().CurrentMoveController()->StartLevelSteps(12);
  // Entering the level has already logged events; this count marks where those caused by the click
  // begin.
  const std::size_t before = g.EventNames().size();
  g.game.Click("GamePage", "btnRestart");
  EXPECT_EQ(g.Events("LEVEL_RESTARTED"), (std::vector<std::string>{
                                             R"(FACEBOOK LEVEL_RESTARTED {"reason":"From level"})",
                                             R"(FIREBASE LEVEL_RESTARTED {"reason":"From level"})",
                                         }));
  const std::vector<std::string> names = g.EventNames();
  // Stops the test here if fewer than four events were added, since the iterators below would
  // otherwise run past the end.
  ASSERT_GE(names.size(), before + 4);
  EXPECT_EQ(std::vector<std::string>(names.begin() + before, names.begin() + before + 4),
            (std::vector<std::string>{"LEVEL_RESTARTED", "LEVEL_RESTARTED", "LEVEL_START", "LEVEL_START"}))
      << "restarted after the events";
  EXPECT_EQ(g.game.Dump()["level"]["movesLeft"], 3) << "level 0's budget again";
  EXPECT_EQ(g.PageInfo().txtCurrentStep->GetText(), "3");
}

TEST(GamePageTest, TheSettingsButtonOpensTheInGameSettingsInFrontAndTheirClosingReplaysTheScaleIn) {
  UiTest::PlayedGame g;
  PlayLevel0(g);
  Engine::Transform& moves = *g.PageInfo().trImgMoves;
  ASSERT_EQ(moves.LocalScale().x, 1.f);
  g.game.Click("GamePage", "btnSettings");
  EXPECT_EQ(g.game.Dump()["popups"].back(), "SettingsPopup");
  g.Ui().HidePopup<SettingsPopup>();
  // Checked before any frame runs: closing the popup puts the scale at 0 at once, and only the
  // frames after it grow the widget back. The 31 frames are just over half a second.
  EXPECT_EQ(moves.LocalScale().x, 0.f) << "the page's widgets scale in again";
  g.game.RunFrames(31);
  EXPECT_EQ(moves.LocalScale().x, 1.f);
}

}  // namespace
