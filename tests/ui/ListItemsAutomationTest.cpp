// Automation over the list items: taps on level buttons a list has scrolled away, and the
// items in the state dump.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/host/Automation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetSpace.h"
#include "tests/ui/MenuAssets.h"
#include "tests/ui/MenuGame.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/Items/LevelComponent.h"
#include "ui/Levels/LevelsInPack.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/Popups/LevelsPopupComponent.h"
#include "ui/UIManager.h"

using namespace Tovik::Pigmora;

namespace {

// One pack of 24 levels: far more buttons than the popup shows at once.
std::vector<MenuTests::LevelRecord> ManyLevels() {
  std::vector<MenuTests::LevelRecord> levels;
  // The second value is the pack type; 0 puts each level into FIRST, the only pack in the assets.
  for (int i = 0; i < 24; ++i) levels.push_back({i, 0});
  return levels;
}

class ListItemsAutomationTest : public ::testing::Test {
 protected:
  LevelsPopup& Popup() { return *dynamic_cast<LevelsPopup*>(game.Ui().GetPopup<LevelsPopup>()); }
  // The vertical offset of the list's content: 0 while nothing is scrolled, above 0 once the list
  // has moved towards the later levels.
  float ListY() {
    return dynamic_cast<const LevelsPopupComponent*>(Popup().ScreenView())->info.rectTrContent->AnchoredPosition().y;
  }
  // Takes a position in LevelsInPacks(). The tests use it as the level number too, because the
  // catalogue lists 0 to 23 in order.
  bool Seen(int level) { return Engine::UI::LocateWidget(*Popup().LevelsInPacks()[level]->SelfObject()).visible; }

  // Must stay declared before game: members are built in order and destroyed in reverse, so the
  // resource root points at this catalogue when the game starts and is put back only after the
  // game has ended.
  MenuTests::MenuAssets assets{{{0, "FIRST", 0}}, ManyLevels()};
  MenuTests::MenuGame game;
};

TEST_F(ListItemsAutomationTest, ATapOnAButtonOutOfViewScrollsItIntoViewFirst) {
  game.Tap("MenuPage", "btnLevels");
  game.Tap("LevelPack[FIRST]", "btnLevelPack");
  // Without this precondition a tap on level 23 could succeed with no scrolling at all.
  ASSERT_FALSE(Seen(23));
  // A button in view is tapped where it is.
  ASSERT_TRUE(Engine::Automation::ResolveClick("LevelsInPack[1]", "selfButton").found);
  // The button was only resolved, not tapped, and the offset still has its start value, so the
  // change checked below comes from the tap on 23.
  EXPECT_EQ(ListY(), 0.f);

  game.Tap("LevelsInPack[23]", "selfButton");
  EXPECT_GT(ListY(), 0.f);
  EXPECT_TRUE(Seen(23));
  EXPECT_FALSE(Seen(0));
  // Level 23 is locked, so its tap opens this popup. The number proves that the tap landed on that
  // button and not on one that stood in its place before the scroll.
  EXPECT_EQ(game.Screens()["LevelClosedPopup"]["txtLevelNumber"], "23");

  // Back to the first one: the list scrolls the other way.
  game.Tap("LevelClosedPopup", "btnClosePopup");
  game.Tap("LevelsInPack[0]", "selfButton");
  EXPECT_EQ(game.Dump()["appState"], "GAME");
  EXPECT_EQ(game.Dump()["profile"]["currentLevel"], 0);
}

TEST_F(ListItemsAutomationTest, TheDumpListsTheItemsOnScreenWithTheirState) {
  // Set before any list opens; the same two stars must appear later both in the pack's count and
  // on the level's own item.
  game.Player().SetStarsLevelData(0, 2);
  EXPECT_FALSE(game.Screens().contains("LevelPack[FIRST]")) << "the level-pack page is not shown yet";
  game.Tap("MenuPage", "btnLevels");
  // The dump is a snapshot, so it has to be taken again after each tap.
  auto screens = game.Screens();
  EXPECT_EQ(screens["LevelPack[FIRST]"]["isOpen"], true);
  EXPECT_EQ(screens["LevelPack[FIRST]"]["txtStarsPackCount"], "2");
  EXPECT_FALSE(screens.contains("LevelsInPack[0]")) << "the levels popup is closed";

  game.Tap("LevelPack[FIRST]", "btnLevelPack");
  screens = game.Screens();
  // An item is listed because its popup is open, whether or not it is scrolled into view; only the
  // button's visible flag tells the two apart.
  for (int i = 0; i < 24; ++i) EXPECT_TRUE(screens.contains("LevelsInPack[" + std::to_string(i) + "]")) << i;
  const auto& first = screens["LevelsInPack[0]"];
  // The label counts from 1 and the key from 0, so key 0 reads "1".
  EXPECT_EQ(first["txtLevelNum"], "1");
  EXPECT_EQ(first["isOpen"], true);
  EXPECT_EQ(first["stars"], 2);
  EXPECT_EQ(first["selfButton"]["visible"], true);
  EXPECT_EQ(screens["LevelsInPack[23]"]["isOpen"], false);
  EXPECT_EQ(screens["LevelsInPack[23]"]["selfButton"]["visible"], false) << "scrolled out of view";
}

TEST_F(ListItemsAutomationTest, AnOwnerThatGoesAwayRemovesOnlyItsOwnRegistration) {
  UIManager& ui = *dynamic_cast<UIManager*>(&game.Ui());
  // Held by pointer so that it can go before the newer one; two plain locals would be destroyed in
  // reverse order and never reach this case.
  auto older =
      std::make_unique<ScreenAutomation::ItemRegistration>("Thing", [](const std::string&) { return nullptr; });
  {
    ScreenAutomation::ItemRegistration newer("Thing", [](const std::string&) -> const ViewHolder* { return nullptr; });
    older.reset();
    // This error means the class is still known and its resolver returned null for key 1. Had the
    // older registration taken the newer one with it, the text would be the "no item class" one
    // checked after the scope.
    EXPECT_EQ(ScreenAutomation::ResolveClick(ui, "Thing[1]", "btn").error, "no Thing with key 1");
  }
  EXPECT_EQ(ScreenAutomation::ResolveClick(ui, "Thing[1]", "btn").error, "no item class Thing");
}

}  // namespace
