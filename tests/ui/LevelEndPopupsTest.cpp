// The win, game-over and all-stars popups in the whole game, headless through the real frame
// loop: what a win records, how the stars come in, the buttons and their gates, and the
// game-over popup's restart.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Contracts/IAdsManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/LevelController.h"
#include "game/Stars/StarsControll.h"
#include "tests/ui/PlayedGame.h"
#include "ui/Popups/CollectAllStarsPopup.h"
#include "ui/Popups/CollectAllStarsPopupComponent.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/GameOverPopupComponent.h"

using namespace Tovik::Pigmora;

namespace {

// The x scale is enough here, because the tests only ask whether a star is still out (0) or has
// landed (1). It is the image's own local scale, so a parent that is scaling does not change the
// answer.
float ScaleOf(const Engine::UI::Image* image) { return image->GetTransform().LocalScale().x; }

// Draws the win popup directly, so a test can pick the result without playing for it. Stars come
// first and the level second, counted from 0.
void ShowWin(UiTest::PlayedGame& g, int stars, int level) {
  g.Ui().DrawPopup<WinPopup>(std::any(WinPopup::WinPopupInfo{stars, level}), true);
}

// Parses the file's text anew on each call, so the result is a snapshot that later saves do not
// change. Text that is not valid JSON makes the parser throw, which fails the test.
nlohmann::json SavedRecord(const UiTest::PlayedGame& g) { return nlohmann::json::parse(g.SaveFile()); }

TEST(LevelEndPopupsTest, AFirstWinOfLevel0WithTwoStarsRecordsThemAndOpensLevel1) {
  UiTest::PlayedGame g;
  g.Controller().HintController()->SetIsHintShow(true);
  g.EnterLevel(0);
  // Level 0 gives three stars for 9 s: the second interval is running.
  g.game.RunFrames(31 + 9 * 60 + 10);
  // By now 31 + 540 + 10 = 581 frames have run at 60 a second, just past the 9 s for three stars,
  // so this win is worth two.
  ASSERT_TRUE(g.HintSwipe());
  // RunUntil returns the number of frames it took, so a negative result means that the popup did
  // not come within 300 frames, or 5 s. The assert ends the test there, before the popup's texts
  // are read.
  ASSERT_GE(g.RunUntil([&] { return g.Shows("WinPopup"); }, 300), 0);

  auto& info = g.WinInfo();
  // Levels count from 0 in code and from 1 on screen, so level 0 reads "1".
  EXPECT_EQ(info.txtCurrentLevelCompleted->GetText(), "1");
  EXPECT_EQ(info.txtCurrentStarsCount->GetText(), "2") << "the total with this win";
  const auto levels = g.Profile().LevelDatas().size();
  EXPECT_EQ(levels, 12u);
  // Three stars for each level: 12 levels give "/36".
  EXPECT_EQ(info.txtAllStarsCount->GetText(), "/" + std::to_string(3 * levels));
  EXPECT_EQ(g.Profile().GetAllStars(), 2);
  EXPECT_EQ(g.Profile().LastLevel(), 1);
  EXPECT_TRUE(g.Profile().IsLevelOpen(1)) << "level 1 is in level 0's pack";
  // Read only after the popup has come, because the win has to be in the file by then and not just
  // in memory.
  const nlohmann::json saved = SavedRecord(g);
  EXPECT_EQ(saved["levelsData"][0]["starsCount"], 2);
  EXPECT_EQ(saved["levelsData"][1]["isOpen"], true);
  EXPECT_EQ(saved["lastLevel"], 1);
  EXPECT_FALSE(g.game.Dump()["level"]["isGameRunning"]) << "the popup pauses the game";

  // Two stars spring in half a second apart, each with its burst; the third stays out.
  int first[3] = {-1, -1, -1};
  // Notes the first frame at which each star has any size; -1 stays for a star that never comes.
  // The scales are read before the frame is run, so frame 0 is the moment the popup was found. 150
  // frames are 2.5 s, long enough for a third star, which would be due near frame 60.
  for (int frame = 0; frame < 150; ++frame) {
    for (int i = 0; i < 3; ++i)
      if (first[i] < 0 && ScaleOf(info.stars[i]) > 0) first[i] = frame;
    g.game.RunFrames(1);
  }
  EXPECT_LE(first[0], 1);
  EXPECT_NEAR(first[1] - first[0], 30, 1);
  EXPECT_EQ(first[2], -1);
  EXPECT_EQ(ScaleOf(info.starsLights[2]), 0.f);
  // An exact comparison: the spring has to end on 1 itself and not merely swing close to it.
  EXPECT_EQ(ScaleOf(info.stars[1]), 1.f);
  EXPECT_EQ(info.starsVFXs[2]->Time(), 0.f) << "no burst for a star not earned";
  EXPECT_GT(info.starsVFXs[1]->Time(), 0.f);
}

// The profile is set up as if level 0 had been won with three stars, with level 1 open and
// reached, so a one-star win has nothing new to record.
TEST(LevelEndPopupsTest, AReplayWithFewerStarsChangesNeitherTheTotalNorTheSaveFile) {
  UiTest::PlayedGame g;
  g.Profile().SetStarsLevelData(0, 3);
  g.Profile().SaveLevelOpen(1);
  g.Profile().SetLastLevel(1);
  g.EnterLevel(0);
  g.game.RunFrames(40);
  // Taken after the level has been entered, so that anything entering it writes is already in the
  // text. The comparison below is of the whole file, character by character.
  const std::string before = g.SaveFile();
  ShowWin(g, 1, 0);
  EXPECT_EQ(g.WinInfo().txtCurrentStarsCount->GetText(), "3");
  EXPECT_EQ(g.Profile().GetAllStars(), 3);
  EXPECT_EQ(g.SaveFile(), before);
  // A second star would start about 30 frames in, so its scale of 0 after 90 frames means that it
  // is not coming.
  g.game.RunFrames(90);
  EXPECT_EQ(ScaleOf(g.WinInfo().stars[0]), 1.f) << "this play's one star shows";
  EXPECT_EQ(ScaleOf(g.WinInfo().stars[1]), 0.f);
}

// The lights' z rotation in degrees, 0 to 360.
float TurnOf(const Engine::UI::Image* light) {
  // fmod keeps the sign of its first argument, so a clockwise turn can leave a negative rest: -450
  // gives -90, which the next line turns into 270.
  const float r = std::fmod(light->GetTransform().LocalRotation(), 360.f);
  return r < 0 ? r + 360.f : r;
}

// One turn in three seconds is 120 degrees a second, which is what the checks expect. The test
// shows, hides, shows and redraws the popup to see that each light ends up with exactly one spin.
TEST(LevelEndPopupsTest, TheLightsTurnOnceEveryThreeSecondsWhileShownAndStopWhenThePopupHides) {
  UiTest::PlayedGame g;
  g.EnterLevel(0);
  g.game.RunFrames(40);
  // The same reference is read through every hide and redraw below, so the test relies on the
  // popup keeping its light images.
  auto& lights = g.WinInfo().starsLights;
  // The angle one light turns in a second, clockwise.
  auto turnPerSecond = [&](int i) {
    const float from = TurnOf(lights[i]);
    g.game.RunFrames(60);
    // Clockwise lowers the angle, hence start minus end. Adding 360 and taking the remainder
    // covers the wrap: from 50 to 290 gives 50 - 290 + 360 = 120, and from 200 to 80 gives 480,
    // again 120.
    return std::fmod(from - TurnOf(lights[i]) + 360.f, 360.f);
  };
  ShowWin(g, 3, 0);
  g.game.RunFrames(120);
  EXPECT_NEAR(turnPerSecond(0), 120.f, 1.f);

  g.Ui().HidePopup<WinPopup>();
  // No frame runs between the hide and this check, so the hide itself must put the lights back to
  // 0. The same check a second later would catch a spin that was still alive.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[i]->GetTransform().LocalRotation(), 0.f) << i;
  g.game.RunFrames(60);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(lights[i]->GetTransform().LocalRotation(), 0.f) << i;

  // Shown again, and drawn again while shown: still one turn every three seconds, by one spin
  // per light (the springs are over; Kill counts the tweens that were still running).
  ShowWin(g, 3, 0);
  g.game.RunFrames(90);
  ShowWin(g, 3, 0);
  g.game.RunFrames(120);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(turnPerSecond(i), 120.f, 1.f) << i;
  // Kill also ends the spin, so this has to follow the turn measurements.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Engine::Tween::Kill(lights[i]->Object()), 1) << i;
}

// Ten frames in, only the first star has started; the second and third are due near frames 30 and
// 60. The 90 frames after the hide run past both times.
TEST(LevelEndPopupsTest, HiddenBeforeItsLastStarLandsThePopupStartsNoMoreStars) {
  UiTest::PlayedGame g;
  g.EnterLevel(0);
  g.game.RunFrames(40);
  ShowWin(g, 3, 0);
  g.game.RunFrames(10);
  g.Ui().HidePopup<WinPopup>();
  g.game.RunFrames(90);
  auto& info = g.WinInfo();
  EXPECT_EQ(ScaleOf(info.stars[2]), 0.f);
  EXPECT_EQ(info.starsLights[2]->GetTransform().LocalRotation(), 0.f);
}

// One row per button: where the tap must lead and which restart event it must log. A null
// restartReason means that no restart event may appear.
struct ButtonCase {
  const char* button;
  bool gated;
  const char* appState;
  const char* page;
  int levelPlayed;  // the level under the game page; -1: none is checked
  const char* restartReason;
};

class WinPopupButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

// Wins level 0 for real, taps the button and then checks three things in turn: the advertisement
// popup's data, where the game went, and the events logged.
TEST_P(WinPopupButtonsTest, ActsThroughTheInterstitialGateOrAtOnce) {
  const ButtonCase& c = GetParam();
  UiTest::PlayedGame g;
  g.Controller().HintController()->SetIsHintShow(true);
  g.EnterLevel(0);
  g.game.RunFrames(40);
  ASSERT_TRUE(g.HintSwipe());
  ASSERT_GE(g.RunUntil([&] { return g.Shows("WinPopup"); }, 300), 0);
  g.game.RunFrames(120);  // the buttons are in

  IAdsManager& ads = *GameClient::Get<IAdsManager>();
  int before = 0;
  // A marker planted before the tap. A gated button replaces it with its own data, while a button
  // without a gate leaves the title "before" in place. The counter shows that the planted callback
  // is not run in either case.
  ads.SetPopupInfo(PopupInfo{1, [&] { ++before; }, "before"});
  g.game.Click("WinPopup", c.button);
  const PopupInfo gate = ads.PopupInfo();
  if (c.gated) {
    EXPECT_EQ(gate.popupTitle, "SHOW Interstitial ADS");
    EXPECT_EQ(gate.timeBeforeClose, 5.f);
  } else {
    EXPECT_EQ(gate.popupTitle, "before") << "no advertisement";
  }
  EXPECT_EQ(before, 0);
  const auto dump = g.game.Dump();
  EXPECT_EQ(dump["appState"], c.appState);
  EXPECT_FALSE(g.Shows("WinPopup"));
  EXPECT_EQ(dump["currentPage"], c.page);
  if (c.levelPlayed >= 0) {
    EXPECT_EQ(dump["level"]["current"], c.levelPlayed);
    EXPECT_EQ(dump["level"]["isWin"], false);
    EXPECT_GT(dump["level"]["dropCount"], 0);
  }
  const std::vector<std::string> restarts = g.Events("LEVEL_RESTARTED");
  if (c.restartReason) {
    // Builds the event's JSON text, for example {"reason":"From level end"}. The whole list is
    // compared, so one restart must log exactly two events, Facebook's before Firebase's.
    const std::string params = std::string(R"({"reason":")") + c.restartReason + "\"}";
    EXPECT_EQ(restarts,
              (std::vector<std::string>{"FACEBOOK LEVEL_RESTARTED " + params, "FIREBASE LEVEL_RESTARTED " + params}));
  } else {
    EXPECT_TRUE(restarts.empty());
  }
  // The swipe came 40 frames into the level, well within the 9 s for three stars.
  EXPECT_EQ(g.Profile().GetStarsForCurrentLevel(0), 3) << "the win stays recorded";
}

// The button names double as test names, so they must be unique and made of letters and digits, as
// GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Buttons, WinPopupButtonsTest,
                         ::testing::Values(ButtonCase{"btnNextLevel", true, "GAME", "GamePage", 1, nullptr},
                                           ButtonCase{"btnRestart", true, "GAME", "GamePage", 0, "From level end"},
                                           ButtonCase{"btnLevelChoose", true, "LEVELS", "LevelPackPage", -1, nullptr},
                                           ButtonCase{"btnMenu", false, "MAIN_MENU", "MenuPage", -1, nullptr}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST(LevelEndPopupsTest, TheNoAdsButtonOnlySaysItIsNotThere) {
  UiTest::PlayedGame g;
  g.EnterLevel(0);
  g.game.RunFrames(40);
  ShowWin(g, 2, 0);
  g.game.RunFrames(120);
  std::vector<std::string> lines;
  // The listener is added just before the click and removed right after it, so the list holds what
  // the click logs and nothing else. Each line is copied into a string, because a view need not
  // outlive the call.
  const int listener =
      Engine::Log::AddListener([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  g.game.Click("WinPopup", "btnNoAds");
  // The listener writes to a local vector that is destroyed before the game is, so it must not
  // stay registered until the game shuts down.
  Engine::Log::RemoveListener(listener);
  EXPECT_EQ(lines, std::vector<std::string>{"<color=red>NOT IMPLEMENTED</color>"});
  EXPECT_TRUE(g.Shows("WinPopup"));
}

TEST(LevelEndPopupsTest, TheGameOverPopupShowsTryAgainAndRestartsTheLevelAfterOnePointSixFiveSeconds) {
  UiTest::PlayedGame g;
  g.EnterLevel(0);
  g.game.RunFrames(40);
  // Twelve moves serve as a marker: the level itself starts with 3, so movesLeft can only read 3
  // again once the level has restarted.
  g.Controller().CurrentMoveController()->StartLevelSteps(12);
  g.Ui().DrawPopup<GameOverPopup>();
  auto* popup = dynamic_cast<GameOverPopup*>(g.Ui().GetPopup<GameOverPopup>());
  EXPECT_EQ(popup->PageComponent()->info.txtGameOverRegular->GetText(), "TRY AGAIN");
  EXPECT_FALSE(g.game.Dump()["level"]["isGameRunning"]);
  // 1.65 s at 60 frames a second is 99 frames. A timeout would give a negative number, which the
  // check below rejects as well.
  const int restarted = g.RunUntil([&] { return g.game.Dump()["level"]["movesLeft"] == 3; }, 200);
  EXPECT_NEAR(restarted, 99, 2) << "1.65 s";
  EXPECT_TRUE(g.Shows("GameOverPopup")) << "fading out";
  g.game.RunFrames(31);
  EXPECT_FALSE(g.Shows("GameOverPopup"));
  EXPECT_TRUE(g.game.Dump()["level"]["isGameRunning"]) << "the restarted level runs";
}

// The menu is entered 30 frames in, well before the restart due at about frame 99. The next 180
// frames run past that moment, so a restart still pending would show as drops or a running level.
TEST(LevelEndPopupsTest, LeavingForTheMenuDuringTryAgainStartsNoLevelLater) {
  UiTest::PlayedGame g;
  g.EnterLevel(0);
  g.game.RunFrames(40);
  g.Ui().DrawPopup<GameOverPopup>();
  g.game.RunFrames(30);
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::MAIN_MENU);
  g.game.RunFrames(180);
  const auto dump = g.game.Dump();
  EXPECT_EQ(dump["currentPage"], "MenuPage");
  EXPECT_EQ(dump["level"]["dropCount"], 0);
  EXPECT_FALSE(dump["level"]["isGameRunning"]);
  EXPECT_EQ(dump["popups"], nlohmann::ordered_json::array());
}

TEST(LevelEndPopupsTest, TheAllStarsPopupHandsOverToTheWinPopupWithThreeStarsOrTheResultAsItWas) {
  const struct {
    const char* button;
    int stars;
  } cases[] = {{"btnAllStars", 3}, {"closePopup", 1}};
  // A new game for each case, since the three stars recorded by the first would hide the one star
  // of the second.
  for (const auto& c : cases) {
    UiTest::PlayedGame g;
    g.EnterLevel(0);
    g.game.RunFrames(40);
    g.Ui().DrawPopup<CollectAllStarsPopup>(std::any(WinPopup::WinPopupInfo{1, 0}), true);
    EXPECT_FALSE(g.game.Dump()["level"]["isGameRunning"]);
    auto* popup = dynamic_cast<CollectAllStarsPopup*>(g.Ui().GetPopup<CollectAllStarsPopup>());
    const auto& info = popup->PageComponent()->info;
    g.game.RunFrames(60);
    EXPECT_EQ(info.btnAllStars->GetTransform().LocalScale().x, 0.f) << "the buttons come last";
    // Three seconds in all by now, so the buttons have scaled in and can be clicked.
    g.game.RunFrames(120);
    g.game.Click("CollectAllStarsPopup", c.button);
    EXPECT_FALSE(g.Shows("CollectAllStarsPopup")) << c.button;
    EXPECT_TRUE(g.Shows("WinPopup")) << c.button;
    EXPECT_EQ(g.Profile().GetStarsForCurrentLevel(0), c.stars) << c.button;
    if (c.stars == 3) {
      // The level's own star count must be raised too, not only the profile's record.
      EXPECT_EQ(g.Controller().LevelController()->StarsControll()->StarsCountForCurrenLevel(), 3);
    }
  }
}

// The win popup follows the profile's star total for as long as it lives, and no longer: a
// second copy made and destroyed leaves the profile's event as it found it, and a later change
// of the total reaches only the game's own popup.
TEST(LevelEndPopupsTest, AWinPopupThatIsGoneIsNoLongerToldOfTheStarTotal) {
  UiTest::PlayedGame g;
  Engine::Event<int>& starsChanged = g.Profile().OnStarsCountChanged;
  // Only differences from this count are checked, so it does not matter how many others follow the
  // event.
  const std::size_t followers = starsChanged.Count();
  auto copy = std::make_unique<WinPopup>();
  copy->Init();
  copy->AfterInit();
  // Shows that the copy did subscribe; without this, the unchanged count after its end would prove
  // nothing.
  EXPECT_EQ(starsChanged.Count(), followers + 1);
  copy.reset();
  EXPECT_EQ(starsChanged.Count(), followers);
  g.Profile().SetStarsLevelData(0, 3);
  EXPECT_EQ(g.WinInfo().txtCurrentStarsCount->GetText(), "3");
}

}  // namespace
