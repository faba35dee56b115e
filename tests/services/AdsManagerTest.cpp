/*
 * Drives the ads service through the IAdsManager interface it is registered under. A test stores a
 * popup record with a closing time, a continuation and a title, then makes a show call and checks
 * whether that continuation ran. The real AdsManager runs beside fake UI and game managers, and
 * one test steps frames to watch its pacing record.
 */
#include <gtest/gtest.h>

#include "core/App/GameClient.h"
#include "services/AdsManager.h"
#include "tests/services/FakeGameServices.h"
#include "tests/services/ServicesFixture.h"

using namespace Tovik::Pigmora;

namespace {

class AdsManagerTest : public Tests::ServicesFixture {
 protected:
  AdsManagerTest() {
    StartServices([](ServiceLocatorBase& locator) {
      locator.AddService<IUIManager>(std::make_unique<Tests::FakeUIManager>());
      locator.AddService<IGameManager>(std::make_unique<Tests::FakeGameManager>());
      locator.AddService<IAdsManager>(std::make_unique<AdsManager>());
    });
    ads = GameClient::Get<IAdsManager>();
  }
  IAdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, TheContinuationRunsInsideTheShowCallOncePerRequest) {
  int coins = 0;
  ads->SetPopupInfo({10.0f, [&coins] { coins += 50; }, "SHOW REWARD ADS"});
  ads->ShowRewardVideo();
  EXPECT_EQ(coins, 50);  // before the call returned
  // The record stays in place after a show, so this call adds another 50 without a new
  // SetPopupInfo.
  ads->ShowRewardVideo();
  EXPECT_EQ(coins, 100);  // no cool-down

  bool levels = false;
  ads->SetPopupInfo({5.0f, [&levels] { levels = true; }, "SHOW Interstitial ADS"});
  ads->ShowInterstitial();
  EXPECT_TRUE(levels);
  EXPECT_EQ(coins, 100);
  EXPECT_EQ(ads->PopupInfo().popupTitle, "SHOW Interstitial ADS");
  EXPECT_EQ(ads->PopupInfo().timeBeforeClose, 5.0f);
}

TEST_F(AdsManagerTest, AShowCallWithoutAContinuationDoesNothing) {
  ads->ShowInterstitial();
  ads->ShowRewardVideo();
  ads->SetPopupInfo({5.0f, nullptr, "SHOW Interstitial ADS"});
  ads->ShowInterstitial();
}

TEST_F(AdsManagerTest, AContinuationThatAsksForTheNextAdRunsBoth) {
  std::vector<int> order;
  ads->SetPopupInfo({5.0f,
                     [&] {
                       order.push_back(1);
                       // This overwrites the record whose continuation is still running, so the
                       // outer callback must stay alive until it returns.
                       ads->SetPopupInfo({10.0f, [&] { order.push_back(2); }, "SHOW REWARD ADS"});
                       ads->ShowRewardVideo();
                     },
                     "SHOW Interstitial ADS"});
  ads->ShowInterstitial();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(AdsManagerTest, InterstitialsBehaveTheSameInTheFirstMinuteAndLater) {
  auto* gate = dynamic_cast<AdsManager*>(ads);
  int shown = 0;
  ads->SetPopupInfo({5.0f, [&shown] { ++shown; }, "SHOW Interstitial ADS"});
  ads->ShowInterstitial();
  // 3540 frames leave the flag false and 120 more, 3660 in all, carry it past the 60.0f interval.
  // The shows before and after both run, whatever the flag says.
  RunFrames(59 * 60);
  EXPECT_FALSE(gate->Interstitial().isCanBeShown);
  RunFrames(2 * 60);
  // The pacing record has come round once, and stays so.
  EXPECT_TRUE(gate->Interstitial().isCanBeShown);
  EXPECT_EQ(gate->Interstitial().timer, 0.0f);
  EXPECT_EQ(gate->Interstitial().timeBeforeShowNewInterstitial, 60.0f);
  ads->ShowInterstitial();
  EXPECT_EQ(shown, 2);
}

}  // namespace
