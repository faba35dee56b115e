/*
 * Checks how a screen name and a field name become a click point or an error text, and how visible
 * screens appear in the state dump. Each test builds its own ScreenWorld, shows a page or popup
 * and runs 120 frames so that the appear animations are over before anything is looked up. Item
 * names with a key, such as Tile[7], go through resolvers registered with ScreenAutomation by
 * static calls, so the test that adds one also clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "tests/ui/ScreenWorld.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Pages/MenuPageComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/Popups/WinPopup.h"

using namespace Tovik::Pigmora;

namespace {

TEST(ScreenAutomation, ClicksResolveToVisibleWidgetsAndExplainTheRest) {
  UiTest::ScreenWorld world;
  world.ui->SetPage<MenuPage>();
  world.ui->DrawPopup<WinPopup>(std::any(WinPopup::WinPopupInfo{3, 0}));
  world.RunFrames(120);  // the appear animations are over, the three stars in
  const Engine::ClickTarget play = world.Target("MenuPage", "btnPlay");
  ASSERT_TRUE(play.found) << play.error;
  // The play button's centre: 150 units below the middle of a 1080 x 1920 screen.
  EXPECT_NEAR(play.point.x, 540, 0.5);
  // Click points count y upwards from the bottom, so below the middle means less than 960; 808 to
  // 828 is accepted.
  EXPECT_NEAR(play.point.y, 960 - 150 + 8, 10);
  EXPECT_TRUE(world.Target("WinPopup", "stars[0]").found);  // the one star won

  // Each row fails for a reason of its own. GamePage is a known screen that is not shown, so its
  // button is "hidden", whereas ShopPage is not known by that name at all. The list stars has
  // three entries, 0 to 2, which makes 3 the first index out of range.
  const struct {
    const char* screen;
    const char* field;
    const char* error;
  } cases[] = {
      {"ShopPage", "btnPlay", "no screen ShopPage"},
      {"MenuPage", "btnPlayNow", "MenuPage has no field btnPlayNow"},
      {"GamePage", "btnRestart", "GamePage.btnRestart is hidden"},
      {"WinPopup", "stars", "WinPopup.stars is a list: name an entry, stars[0]"},
      {"WinPopup", "stars[3]", "WinPopup.stars[3] is out of range (3 entries)"},
      {"WinPopup", "btnMenu[1]", "WinPopup.btnMenu is not a list"},
      {"WinPopup", "winStar", "WinPopup.winStar is not a widget"},
      {"NoSuchItem[4]", "selfButton", "no item class NoSuchItem"},
  };
  for (const auto& c : cases) {
    const Engine::ClickTarget target = world.Target(c.screen, c.field);
    EXPECT_FALSE(target.found) << c.screen << "." << c.field;
    // The whole text is compared, so a change of wording in the resolver has to be made here too.
    EXPECT_EQ(target.error, c.error);
  }
}

TEST(ScreenAutomation, ItemClassesResolveByKey) {
  UiTest::ScreenWorld world;
  world.ui->SetPage<MenuPage>();
  world.RunFrames(120);
  const ViewHolder* menu =
      world.ui->GetPage<MenuPage>() ? dynamic_cast<MenuPage*>(world.ui->GetPage<MenuPage>())->PageComponent() : nullptr;
  // Key 7 stands for the menu page's own view holder, so that page's fields resolve under the name
  // Tile[7]. The lambda refers to the local variable menu and must not stay registered after this
  // test.
  ScreenAutomation::RegisterItems("Tile", [&](const std::string& key) { return key == "7" ? menu : nullptr; });
  EXPECT_TRUE(world.Target("Tile[7]", "btnShop").found);
  // A known class with an unknown key gives a different error from an unknown class, which is
  // checked after the clearing.
  EXPECT_EQ(world.Target("Tile[8]", "btnShop").error, "no Tile with key 8");
  ScreenAutomation::ClearItems();
  EXPECT_EQ(world.Target("Tile[7]", "btnShop").error, "no item class Tile");
}

TEST(ScreenAutomation, TheDumpListsEveryVisibleScreensWidgetsByField) {
  UiTest::ScreenWorld world;
  world.ui->SetPage<MenuPage>();
  world.RunFrames(120);
  auto* page = dynamic_cast<MenuPage*>(world.ui->GetPage<MenuPage>());
  // Both values are set straight on the live widgets, so the dump has to read the widgets
  // themselves. Texts come out as strings, buttons as a pair of flags.
  page->PageComponent()->Info().txtCurrentStarsCount->SetText("12");
  page->PageComponent()->Info().btnShop->SetInteractable(false);
  const nlohmann::ordered_json screens = world.Screens();
  // Only the menu page is shown; hidden screens are left out of the dump.
  ASSERT_EQ(screens.size(), 1u);
  const auto& menu = screens["MenuPage"];
  EXPECT_EQ(menu["txtCurrentStarsCount"], "12");
  EXPECT_EQ(menu["btnPlay"], (nlohmann::ordered_json{{"visible", true}, {"enabled", true}}));
  EXPECT_EQ(menu["btnShop"], (nlohmann::ordered_json{{"visible", true}, {"enabled", false}}));
  // Field order is the record's.
  std::vector<std::string> fields;
  // ordered_json keeps the order of insertion; the plain json type would sort the names and hide
  // the order being checked.
  for (const auto& [name, value] : menu.items()) fields.push_back(name);
  EXPECT_EQ(fields, (std::vector<std::string>{"btnPlay", "btnNoAds", "btnLevels", "btnSettings", "btnShop",
                                              "txtAllStarsCount", "txtCurrentStarsCount"}));
}

}  // namespace
