// The shop's rules, played through the real game: the random-skin button's visibility, what a
// random buy costs, buying and choosing skins and grounds, the panel kept across openings, the
// rewarded coins, and the SHOP_OPEN event.

#include <gtest/gtest.h>

#include <limits>

#include <fstream>
#include <functional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "ui/Popups/ShopPopup.h"
#include "ui/Popups/ShopPopupComponent.h"
#include "ui/Shop/ShopGrounds.h"
#include "ui/Shop/ShopScins.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/runtime/Runtime.h"
#include "player/UserLocalData.h"
#include "tests/support/ScratchFolder.h"
#include "tests/ui/ShopWorld.h"

using namespace Tovik::Pigmora;
using ShopTest::Good;
using ShopTest::ShopWorld;

namespace {

// Also false while the shop is closed, since Shown finds no entry for the popup then. A check for
// a hidden button therefore says something only after OpenShop.
bool RandomButtonShown(const ShopWorld& world) { return world.Shown("ShopPopup", "btnGetRandomScin"); }

}  // namespace

// Two conditions have to hold together: some unowned skin costs no more than the balance, and the
// balance reaches the 150 coins of a draw. 149 coins would pay for the 100-coin skin but not for
// the draw. 200 coins pay for the draw, yet reach no skin when the unowned ones cost 300. One skin
// within reach is enough, as the row with prices 100 and 500 shows.
TEST(ShopRules, RandomSkinButtonShowsOnlyWhenAnUnownedSkinIsAffordableAndTheBalanceCoversTheDraw) {
  struct Case {
    const char* what;
    std::vector<Good> skins;  // skin 0 is owned from the start
    std::vector<int> alsoOwned;
    int coins;
    bool shown;
  };
  const std::vector<Case> cases{
      {"149 coins, a 100-coin skin unowned", {{0, 0}, {1, 100}}, {}, 149, false},
      {"150 coins, a 100-coin skin unowned", {{0, 0}, {1, 100}}, {}, 150, true},
      {"200 coins, every unowned skin at 300", {{0, 0}, {1, 300}, {2, 300}}, {}, 200, false},
      {"200 coins, unowned skins at 100 and 500", {{0, 0}, {1, 100}, {2, 500}}, {}, 200, true},
      {"every skin owned, plenty of coins", {{0, 0}, {1, 100}, {2, 500}}, {1, 2}, 10000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row, so that skins owned and coins set for one row do not reach the
    // next.
    ShopWorld world(c.skins, {{0, 0}});
    world.StartOnMenu();
    // Ownership and coins are set before the shop opens, so the button is judged by how the shop
    // looks on opening, without a purchase or reward to refresh it.
    for (int id : c.alsoOwned) world.Player().SetShopSkinBought(id);
    world.Player().SetCoins(c.coins);
    world.OpenShop();
    EXPECT_EQ(RandomButtonShown(world), c.shown);
  }
}

// Each round restores the same starting point, opens the shop, draws once and closes it again.
// Skin 1 costs less than the draw and skin 2 more, so a draw charged at the skin's own price would
// fail the coin check whichever of them came up.
TEST(ShopRules, ARandomBuyCosts150WhicheverSkinItDrawsAndMakesThatSkinActive) {
  ShopWorld world({{0, 0}, {1, 100}, {2, 500}}, {{0, 0}});
  world.StartOnMenu();
  std::set<int> drawn;
  // One round can only show one of the two skins. If both are equally likely, twelve rounds all
  // give the same one about once in 2048 runs.
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Back to two unowned skins and 200 coins, with skin 0 in use.
    UserLocalData& record = *GameClient::Get<IDataManager>()->CachedUserLocalData();
    // The cached record is edited in place because the skin drawn in the round before has to
    // become unowned again. The loop variable must be a reference, or only copies would change.
    for (auto& skin : record.shopSkinData) skin.isBought = skin.Id == 0;
    world.Player().SetCurrentActivScinDrop(0);
    world.Player().SetCoins(200);
    world.OpenShop();
    ASSERT_TRUE(RandomButtonShown(world));
    world.Tap("ShopPopup", "btnGetRandomScin");

    // 200 coins less the fixed 150, for the 100-coin skin and the 500-coin one alike.
    EXPECT_EQ(world.Player().Coins(), 50);
    const bool first = world.Player().IsShopScinBought(1), second = world.Player().IsShopScinBought(2);
    // Comparing the two flags for inequality fails both when no skin was bought and when both
    // were.
    ASSERT_NE(first, second) << "exactly one skin is drawn";
    const int id = first ? 1 : 2;
    drawn.insert(id);
    EXPECT_EQ(world.Player().CurrentActivScinDrop(), id);
    // Read while the shop is still open, so the tiles have to follow the draw without a reopening.
    EXPECT_TRUE(world.Screen("ShopScinItem[" + std::to_string(id) + "]")["isActive"].get<bool>());
    EXPECT_FALSE(world.Screen("ShopScinItem[0]")["isActive"].get<bool>());
    // 50 coins reach no skin: the button is gone at once.
    EXPECT_FALSE(RandomButtonShown(world));
    // The shop has to be closed before the next round resets the record, so that OpenShop builds
    // its view from the restored state.
    world.CloseShop();
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2})) << "the draw picks among every unowned skin, the 500-coin one too";
}

// Skins and grounds are paid from one balance, so buying a ground has to update the random-skin
// button as well. After the purchase 200 - 100 = 100 coins remain: enough for the unowned 100-coin
// skin, but below the 150 of a draw.
TEST(ShopRules, BuyingA100CoinGroundWith200LeavesTheRestAndHidesTheRandomButtonAtOnce) {
  ShopWorld world({{0, 0}, {1, 100}}, {{0, 0}, {1, 100}});
  world.StartOnMenu();
  world.Player().SetCoins(200);
  world.OpenShop();
  ASSERT_TRUE(RandomButtonShown(world));
  // Ground tiles are listed only while their panel is shown, so the tab has to be tapped before
  // the tile.
  world.Tap("ShopPopup", "btnGroundsShow");
  world.Tap("ShopGroundItem[1]", "btnShopItem");

  EXPECT_EQ(world.Player().Coins(), 100);
  EXPECT_EQ(world.Screen("ShopPopup")["txtCoinsCount"], "100");
  EXPECT_FALSE(RandomButtonShown(world));
  EXPECT_TRUE(world.Player().IsShopGrounBought(1));
  EXPECT_EQ(world.Player().CurrentActiveGround(), 1);
  const auto bought = world.Screen("ShopGroundItem[1]");
  EXPECT_TRUE(bought["isActive"].get<bool>());
  // A tile in use shows its "using now" panel in place of the price panel, and the tile used
  // before loses its own.
  EXPECT_TRUE(bought["objPanelUsingNow"]["visible"].get<bool>());
  EXPECT_FALSE(bought["objPanelBuy"]["visible"].get<bool>());
  EXPECT_FALSE(world.Screen("ShopGroundItem[0]")["objPanelUsingNow"]["visible"].get<bool>());
}

// One balance runs through three taps. 120 coins buy the 100-coin skin and leave 20, the 500-coin
// skin is then out of reach, and going back to the owned skin 0 leaves the 20 untouched.
TEST(ShopRules, APurchaseMakesTheItemActiveAndTapsOnOwnedOrUnaffordableItemsChooseOrDoNothing) {
  ShopWorld world({{0, 0}, {1, 100}, {2, 500}}, {{0, 0}});
  world.StartOnMenu();
  world.Player().SetCoins(120);
  world.OpenShop();

  world.Tap("ShopScinItem[1]", "btnShopItem");
  EXPECT_EQ(world.Player().Coins(), 20);
  EXPECT_EQ(world.Player().CurrentActivScinDrop(), 1);
  auto skin1 = world.Screen("ShopScinItem[1]");
  EXPECT_TRUE(skin1["isBought"].get<bool>());
  EXPECT_TRUE(skin1["isActive"].get<bool>());
  EXPECT_TRUE(skin1["objPanelUsingNow"]["visible"].get<bool>());
  EXPECT_FALSE(skin1["objPanelBuy"]["visible"].get<bool>());
  auto skin0 = world.Screen("ShopScinItem[0]");
  EXPECT_FALSE(skin0["isActive"].get<bool>());
  EXPECT_FALSE(skin0["objPanelUsingNow"]["visible"].get<bool>());

  // Not enough coins: nothing changes.
  world.Tap("ShopScinItem[2]", "btnShopItem");
  EXPECT_EQ(world.Player().Coins(), 20);
  EXPECT_FALSE(world.Player().IsShopScinBought(2));
  EXPECT_EQ(world.Player().CurrentActivScinDrop(), 1);
  // The refused tile keeps its price panel, so it still reads as unowned.
  EXPECT_TRUE(world.Screen("ShopScinItem[2]")["objPanelBuy"]["visible"].get<bool>());

  // An owned skin is chosen for free.
  world.Tap("ShopScinItem[0]", "btnShopItem");
  EXPECT_EQ(world.Player().Coins(), 20);
  EXPECT_EQ(world.Player().CurrentActivScinDrop(), 0);
  EXPECT_TRUE(world.Screen("ShopScinItem[0]")["isActive"].get<bool>());
  EXPECT_FALSE(world.Screen("ShopScinItem[1]")["isActive"].get<bool>());
}

// The skins panel is the one shown at first. The test then leaves the shop from the grounds panel
// and later from the skins panel, so the panel kept has to follow the last tab in both directions.
TEST(ShopRules, TheShopReopensOnThePanelItWasClosedOn) {
  ShopWorld world({{0, 0}}, {{0, 0}, {1, 100}});
  world.StartOnMenu();
  world.OpenShop();
  EXPECT_TRUE(world.Shown("ShopPopup", "objPanelSkins"));
  EXPECT_FALSE(world.Shown("ShopPopup", "objPanelGrounds"));

  world.Tap("ShopPopup", "btnGroundsShow");
  world.CloseShop();
  world.OpenShop();
  EXPECT_FALSE(world.Shown("ShopPopup", "objPanelSkins"));
  EXPECT_TRUE(world.Shown("ShopPopup", "objPanelGrounds"));
  // Only the panel shown lists its tiles.
  EXPECT_FALSE(world.Screen("ShopGroundItem[1]").is_null());
  // Screen gives null for an item that is not in the dump, which is how an unlisted tile shows
  // here.
  EXPECT_TRUE(world.Screen("ShopScinItem[0]").is_null());

  world.Tap("ShopPopup", "btnSkinsShow");
  world.CloseShop();
  world.OpenShop();
  EXPECT_TRUE(world.Shown("ShopPopup", "objPanelSkins"));
}

TEST(ShopRules, EachRewardedVideoGrantsExactly50AndTheCounterFollows) {
  ShopWorld world({{0, 0}, {1, 100}}, {{0, 0}});
  world.StartOnMenu();
  world.Player().SetCoins(0);
  world.OpenShop();
  EXPECT_EQ(world.Screen("ShopPopup")["txtCoinsCount"], "0");
  // The balance after each video, counted up from 0 in steps of 50.
  const std::vector<int> expected{50, 100, 150};
  for (int coins : expected) {
    world.Tap("ShopPopup", "bntGetMoreCoins");
    EXPECT_EQ(world.Player().Coins(), coins);
    EXPECT_EQ(world.Screen("ShopPopup")["txtCoinsCount"], std::to_string(coins));
    // The reward also settles the random-skin button: 150 coins reach the 100-coin skin.
    EXPECT_EQ(RandomButtonShown(world), coins >= 150);
  }
}

// A balance near the largest int stays there: a reward never wraps it round to a debt.
TEST(ShopRules, ARewardStopsAtTheLargestBalance) {
  ShopWorld world({{0, 0}, {1, 100}}, {{0, 0}});
  world.StartOnMenu();
  // Only 10 coins of room are left, so the full reward of 50 would pass the largest int by 40.
  // Signed overflow is undefined in C++, so the sum has to be limited before it is formed.
  world.Player().SetCoins(std::numeric_limits<int>::max() - 10);
  world.OpenShop();
  world.Tap("ShopPopup", "bntGetMoreCoins");
  EXPECT_EQ(world.Player().Coins(), std::numeric_limits<int>::max());
  EXPECT_EQ(world.Screen("ShopPopup")["txtCoinsCount"], std::to_string(std::numeric_limits<int>::max()));
}

// The events are read back from a log file after the game is gone. Two openings with one closing
// between them have to leave four SHOP_OPEN lines, one for each channel and opening.
TEST(ShopRules, EveryOpeningSendsShopOpenOnceToEachChannel) {
  TestSupport::ScratchFolder scratch;
  const auto events = scratch / "events.jsonl";
  // Opened before the game is made, so that the log is in place for whatever the game sends.
  Engine::EventsLog::Current().Open(events);
  {
    // The inner block ends the game before the log is reset and the file is read.
    ShopWorld world({{0, 0}}, {{0, 0}});
    world.StartOnMenu();
    world.OpenShop();
    world.CloseShop();
    world.OpenShop();
  }
  Engine::EventsLog::Current().Reset();

  std::vector<std::string> sent;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    const auto event = nlohmann::ordered_json::parse(line);
    // Other events may share the file. A line without a name counts as an empty one and is skipped
    // too.
    if (event.value("name", "") != "SHOP_OPEN") continue;
    EXPECT_EQ(event["params"], (nlohmann::ordered_json{{"data", "shop open"}})) << line;
    sent.push_back(event["channel"].get<std::string>());
  }
  // The order matters as well: within each opening FACEBOOK comes before FIREBASE.
  EXPECT_EQ(sent, (std::vector<std::string>{"FACEBOOK", "FIREBASE", "FACEBOOK", "FIREBASE"}));
}

TEST(ShopRules, SkinTilesAndTheShopsButtonsClickWhileTabsAndGroundTilesAreSilent) {
  ShopWorld world({{0, 0}, {1, 100}, {2, 100}}, {{0, 0}, {1, 100}});
  world.StartOnMenu();
  world.Player().SetCoins(1000);
  world.OpenShop();
  // Counts the CLICK sounds still playing in a fresh dump, so each call sees the current frame.
  const auto clicksPlaying = [&] {
    int n = 0;
    const auto dump = world.game->Dump();
    for (const auto& sound : dump["sound"]["playing"]) n += sound["type"] == "CLICK" && sound["isPlaying"].get<bool>();
    return n;
  };
  struct Tap {
    const char* screen;
    const char* field;
    bool clicks;
  };
  // The order of the taps matters. With skin 1 bought first, skin 2 is the only one left to draw;
  // the ground tiles need their tab opened, and closing comes last. The coins last throughout:
  // 1000 - 100 - 150 + 50 - 100 = 700.
  const std::vector<Tap> taps{
      {"ShopScinItem[1]", "btnShopItem", true},  // bought
      {"ShopScinItem[0]", "btnShopItem", true},  // chosen
      {"ShopPopup", "btnGetRandomScin", true},   // buys skin 2
      {"ShopPopup", "bntGetMoreCoins", true},      {"ShopPopup", "btnGroundsShow", false},
      {"ShopGroundItem[1]", "btnShopItem", false},  // bought
      {"ShopGroundItem[0]", "btnShopItem", false},  // chosen
      {"ShopPopup", "btnSkinsShow", false},        {"ShopPopup", "btnClosePopup", true},
  };
  for (const Tap& tap : taps) {
    SCOPED_TRACE(std::string(tap.screen) + "." + tap.field);
    // Lets the click of the tap before fade out, for up to 120 frames, or it would be counted for
    // this tap.
    for (int i = 0; i < 120 && clicksPlaying() > 0; ++i) world.game->RunFrames(1);
    ASSERT_EQ(clicksPlaying(), 0);
    world.Tap(tap.screen, tap.field);
    EXPECT_EQ(clicksPlaying(), tap.clicks ? 1 : 0);
  }
  // Shows that the taps really bought something; a silent tap that missed its tile would otherwise
  // pass as well.
  EXPECT_TRUE(world.Player().IsShopScinBought(2));
  EXPECT_TRUE(world.Player().IsShopGrounBought(1));
}

// Each row passes null for exactly one argument and valid parts for the others, so the parameter
// named in the error can only be the one left out.
TEST(ShopRules, ListsAndItemsRefuseAMissingPartNamingIt) {
  ShopWorld world({{0, 0}}, {{0, 0}});
  world.StartOnMenu();
  // The popup object can be fetched without opening the shop, and its component supplies the real
  // parent for the tiles.
  auto* popup = dynamic_cast<ShopPopup*>(GameClient::Get<IUIManager>()->GetPopup<ShopPopup>());
  ShopPopupComponent* holder = popup->PageComponent();
  const auto shapes = AllDropShapeTypes::Load();
  const auto grounds = DataBackgroundTypes::Load();
  const auto tile = Engine::Resources::LoadTemplate(shapes->shopSkinTemplate);
  Engine::Transform* parent = holder->info.trSkinsParent;
  // Real lists for the item rows, which need a valid owner when another argument is the null one.
  ShopScins skins(holder, shapes);
  ShopGrounds groundList(holder, grounds);
  struct Case {
    const char* parameter;
    std::function<void()> make;
  };
  const std::vector<Case> cases{
      {"shopPopupComponent", [&] { ShopScins(nullptr, shapes); }},
      {"allDropShapeTypes", [&] { ShopScins(holder, nullptr); }},
      {"shopPopupComponent", [&] { ShopGrounds(nullptr, grounds); }},
      {"backgroundTypes", [&] { ShopGrounds(holder, nullptr); }},
      {"shopScins", [&] { ShopScinItem(nullptr, tile, parent, shapes->AllDropShapeInfos()[0]); }},
      {"tileTemplate", [&] { ShopScinItem(&skins, nullptr, parent, shapes->AllDropShapeInfos()[0]); }},
      {"parent", [&] { ShopScinItem(&skins, tile, nullptr, shapes->AllDropShapeInfos()[0]); }},
      {"shopGrounds", [&] { ShopGroundItem(nullptr, tile, parent, grounds->AllBackGrondTypes()[0]); }},
      {"tileTemplate", [&] { ShopGroundItem(&groundList, nullptr, parent, grounds->AllBackGrondTypes()[0]); }},
      {"parent", [&] { ShopGroundItem(&groundList, tile, nullptr, grounds->AllBackGrondTypes()[0]); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameter);
    try {
      c.make();
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << "made";
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Value cannot be null. (Parameter '") + c.parameter + "')");
    }
  }
}
