#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/Contracts/PopupInfo.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ui/ScreenWorld.h"
#include "ui/Popups/AdsTestPopup.h"
#include "ui/Popups/GetMoneyPopup.h"
#include "ui/Popups/GetMoneyPopupComponent.h"
#include "ui/Popups/QuitGamePopup.h"
#include "ui/Popups/WatchAdsPopup.h"

using namespace Tovik::Pigmora;

namespace {

// Screens lists only what is shown, so the presence of the name is the whole test.
bool Shown(UiTest::ScreenWorld& world, const char* popup) { return world.Screens().contains(popup); }

// The parameter is the running state the game has before the question is drawn.
class QuitGamePopupTest : public ::testing::TestWithParam<bool> {};

// "No" gives the game back the running state it had when the question came up.
TEST_P(QuitGamePopupTest, NoRestoresTheRunningStateTheGameHad) {
  UiTest::ScreenWorld world;
  const bool wasRunning = GetParam();
  world.game->running = wasRunning;
  world.ui->DrawPopup<QuitGamePopup>({}, true);
  EXPECT_FALSE(world.game->running) << "the game pauses under the question";
  // Emptied so that the check below sees only what the click logs.
  world.log.clear();
  world.Click("QuitGamePopup", "btnNo");
  EXPECT_EQ(world.game->running, wasRunning);
  EXPECT_FALSE(Shown(world, "QuitGamePopup"));
  EXPECT_EQ(world.log, UiTest::Log{"PlaySound CLICK"});
  EXPECT_FALSE(world.runtime.QuitRequested());
}

// Runs with false and true. The false case would catch a popup that simply sets the game running
// on "No".
INSTANTIATE_TEST_SUITE_P(RunningOrNot, QuitGamePopupTest, ::testing::Bool());

TEST(QuitGamePopup, YesQuitsTheApp) {
  UiTest::ScreenWorld world;
  world.ui->DrawPopup<QuitGamePopup>({}, true);
  world.Click("QuitGamePopup", "btnYes");
  // The log is not cleared first, so this also shows that drawing the popup adds no entry.
  EXPECT_EQ(world.log, UiTest::Log{"PlaySound CLICK"});
  EXPECT_TRUE(world.runtime.QuitRequested());
}

TEST(AdsTestPopup, OffersCloseOnlyAfterTheRecordsTimeAndRunsTheContinuationOnce) {
  UiTest::ScreenWorld world;
  world.game->running = true;
  int shown = 0;
  // The record holds the seconds to wait, the continuation and the title.
  world.ui->DrawPopup<AdsTestPopup>(std::any(PopupInfo{5.f, [&] { ++shown; }, "SHOW Interstitial ADS"}), true);
  EXPECT_FALSE(world.game->running);
  // A copy of the state at this moment, which is why it is read again after frames have run.
  auto screens = world.Screens()["AdsTestPopup"];
  EXPECT_EQ(screens["txtTitle"], "SHOW Interstitial ADS");
  EXPECT_EQ(screens["btnClosePopup"]["visible"], false);

  // 299 frames are 4.98 s: still counting, the clock nearly empty.
  world.RunFrames(299);
  screens = world.Screens()["AdsTestPopup"];
  EXPECT_EQ(screens["btnClosePopup"]["visible"], false);
  EXPECT_EQ(screens["imgClock"]["visible"], true);
  EXPECT_FALSE(world.Target("AdsTestPopup", "btnClosePopup").found);
  // The 300th frame ends at 5 s: the clock goes, the close button comes.
  world.RunFrames(1);
  screens = world.Screens()["AdsTestPopup"];
  EXPECT_EQ(screens["btnClosePopup"]["visible"], true);
  EXPECT_EQ(screens["imgClock"]["visible"], false);
  // The end of the wait only offers the button; the continuation runs on the click.
  EXPECT_EQ(shown, 0);

  world.Click("AdsTestPopup", "btnClosePopup");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(world.game->running) << "the game runs again as it did";
  EXPECT_FALSE(Shown(world, "AdsTestPopup"));
  // Shown again without a new record, closing runs nothing.
  world.ui->DrawPopup<AdsTestPopup>();
  // Switched on by hand so that the click has a target without waiting out the timer.
  world.ui->GetPopup<AdsTestPopup>()->Self()->FindChild("Panel/BtnClosePopup")->SetActive(true);
  world.Click("AdsTestPopup", "btnClosePopup");
  EXPECT_EQ(shown, 1);
}

TEST(AdsTestPopup, TheClockEmptiesWithTheTime) {
  UiTest::ScreenWorld world;
  world.ui->DrawPopup<AdsTestPopup>(std::any(PopupInfo{10.f, nullptr, "SHOW REWARD ADS"}), true);
  // A quarter of the time has passed, so 1 - 2.5 / 10 = 0.75 of the clock is left. The tolerance
  // below allows for rounding in the summed frame times.
  world.RunFrames(150);  // 2.5 s of 10
  auto* popup = world.ui->GetPopup<AdsTestPopup>();
  auto* clock = popup->Self()->FindChild("Panel/Clock")->GetComponent<Engine::UI::Image>();
  EXPECT_NEAR(clock->FillAmount(), 0.75f, 1e-4f);
}

TEST(WatchAdsPopup, ShowsItsTextsAndRunsTheWatchContinuationOnce) {
  UiTest::ScreenWorld world;
  world.game->running = true;
  int watched = 0;
  // This record is the popup's own nested PopupInfo, not the PopupInfo that AdsTestPopup takes.
  // The any must hold exactly the type the popup expects.
  world.ui->DrawPopup<WatchAdsPopup>(
      std::any(WatchAdsPopup::PopupInfo{[&] { ++watched; }, "One more hint?", "Watch a video for a hint."}), true);
  EXPECT_FALSE(world.game->running);
  const auto screens = world.Screens()["WatchAdsPopup"];
  EXPECT_EQ(screens["txtDescription1"], "One more hint?");
  EXPECT_EQ(screens["txtDescription2"], "Watch a video for a hint.");

  world.Click("WatchAdsPopup", "btnWatchAds");
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(world.game->running);
  EXPECT_FALSE(Shown(world, "WatchAdsPopup"));
  // Drawn again without a new record: watching runs nothing more.
  world.ui->DrawPopup<WatchAdsPopup>();
  world.Click("WatchAdsPopup", "btnWatchAds");
  EXPECT_EQ(watched, 1);
  // Both clicks sound, though only the first had a continuation to run.
  EXPECT_EQ(world.log, (UiTest::Log{"PlaySound CLICK", "PlaySound CLICK"}));
}

// Closing differs from watching only in dropping the continuation: the game still gets its running
// state back.
TEST(WatchAdsPopup, CloseRunsNothingAndGivesBackTheRunningState) {
  UiTest::ScreenWorld world;
  world.game->running = true;
  int watched = 0;
  world.ui->DrawPopup<WatchAdsPopup>(std::any(WatchAdsPopup::PopupInfo{[&] { ++watched; }, "a", "b"}), true);
  world.Click("WatchAdsPopup", "btnClosePopup");
  EXPECT_EQ(watched, 0);
  EXPECT_TRUE(world.game->running);
  EXPECT_FALSE(Shown(world, "WatchAdsPopup"));
}

TEST(GetMoneyPopup, ShowsPlusTheCoinsRisesAndHidesItself) {
  UiTest::ScreenWorld world;
  // The amount travels as a plain int in the any.
  world.ui->DrawPopup<GetMoneyPopup>(std::any(50), true);
  auto* component = world.ui->GetPopup<GetMoneyPopup>()->Self()->GetComponent<GetMoneyPopupComponent>();
  // A reference to the live transform, so the values read below follow the animation.
  Engine::Transform& coins = component->info.txtCoinsGet->GetTransform();
  EXPECT_EQ(world.Screens()["GetMoneyPopup"]["txtCoinsGet"], "+50");
  EXPECT_EQ(coins.LocalScale().x, 0.f);
  EXPECT_EQ(coins.LocalPosition().y, 0.f);

  world.RunFrames(60);  // 1 s: fully grown, two thirds of the way up
  EXPECT_FLOAT_EQ(coins.LocalScale().x, 1.f);
  // The rise is linear, 200 units in 90 frames, which gives about 133.3 after 60. The leading
  // float keeps the division from being done in integers.
  EXPECT_NEAR(coins.LocalPosition().y, 200.f * 60 / 90, 0.5f);
  EXPECT_TRUE(Shown(world, "GetMoneyPopup"));

  // Frame 89, the last one on which the popup is still up.
  world.RunFrames(29);
  EXPECT_TRUE(Shown(world, "GetMoneyPopup"));
  world.RunFrames(1);  // 1.5 s: at 200 units, and gone
  EXPECT_FLOAT_EQ(coins.LocalPosition().y, 200.f);
  EXPECT_FALSE(Shown(world, "GetMoneyPopup"));
}

}  // namespace
