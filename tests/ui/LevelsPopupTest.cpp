// The levels popup and its level buttons through the whole game: which buttons a pack shows,
// what each shows, and what a tap on an open or a locked level does.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/Catalogues/AllUILevelsInfo.h"
#include "game/Levels/AllLevels.h"
#include "tests/ui/MenuAssets.h"
#include "tests/ui/MenuGame.h"
#include "ui/Items/LevelComponent.h"
#include "ui/Levels/LevelPack.h"
#include "ui/Levels/LevelsInPack.h"
#include "ui/Popups/LevelsPopup.h"
#include "ui/Popups/LevelsPopupComponent.h"

using namespace Tovik::Pigmora;

namespace {

// Two open packs of three levels, FIRST (0-2) and SECOND (3-5), listed out of level order.
const std::vector<MenuTests::PackRecord> kPacks{{0, "FIRST", 0}, {1, "SECOND", 0}};
// Each record is a level and its pack's index. Level 4 stands first and 0 second, so buttons made
// in array order would fail the order checks.
const std::vector<MenuTests::LevelRecord> kLevels{{4, 1}, {0, 0}, {2, 0}, {3, 1}, {1, 0}, {5, 1}};

// Both packs need 0 stars, so a test can open either of them at once; only the levels inside can
// be locked.
class LevelsPopupTest : public ::testing::Test {
 protected:
  LevelsPopup& Popup() { return *dynamic_cast<LevelsPopup*>(game.Ui().GetPopup<LevelsPopup>()); }
  // The keys of the level buttons the dump lists, in its order.
  std::vector<std::string> ShownButtons() {
    std::vector<std::string> shown;
    // Kept in a named variable because items() refers into the JSON value; called on a temporary,
    // it would leave the loop reading a destroyed object.
    const auto screens = game.Screens();
    for (const auto& [name, value] : screens.items())
      if (name.rfind("LevelsInPack[", 0) == 0) shown.push_back(name);
    return shown;
  }
  // Starts from the menu page, so a test can call it only while that page shows. To change packs
  // later, a test closes the popup and taps the other tile.
  void OpenPack(const std::string& pack) {
    game.Tap("MenuPage", "btnLevels");
    game.Tap("LevelPack[" + pack + "]", "btnLevelPack");
  }

  MenuTests::MenuAssets assets{kPacks, kLevels};
  MenuTests::MenuGame game;
};

// Opening SECOND after FIRST shows that the first pack's buttons go away again instead of adding
// up to six.
TEST_F(LevelsPopupTest, APackShowsOnlyItsOwnButtonsInLevelOrder) {
  OpenPack("FIRST");
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"LevelsInPack[0]", "LevelsInPack[1]", "LevelsInPack[2]"}));
  game.Tap("LevelsPopup", "btnClosePopup");
  game.Tap("LevelPack[SECOND]", "btnLevelPack");
  EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"LevelsInPack[3]", "LevelsInPack[4]", "LevelsInPack[5]"}));
  // One parent for all, in ascending level order: the grid lays them out left to right.
  const auto& buttons = Popup().LevelsInPacks();
  // The popup holds the buttons of both packs whichever one it shows, so index, level number and
  // place under the parent must agree for all six.
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->LevelNumber(), static_cast<int>(i));
    EXPECT_EQ(buttons[i]->SelfObject()->SiblingIndex(), static_cast<int>(i));
  }
  // Starts left of the screen, so the first button passes and each later one must lie further
  // right than the one before.
  float lastX = -1;
  for (const char* key : {"LevelsInPack[3]", "LevelsInPack[4]", "LevelsInPack[5]"}) {
    const Engine::ClickTarget at = Engine::Automation::ResolveClick(key, "selfButton");
    ASSERT_TRUE(at.found) << at.error;
    EXPECT_GT(at.point.x, lastX) << key;
    lastX = at.point.x;
  }
}

// Level 2 gets three stars but is never opened, which shows that the stars and the lock are drawn
// independently of each other.
TEST_F(LevelsPopupTest, AButtonShowsItsNumberFromOneItsBestStarsAndItsLock) {
  game.Player().SetStarsLevelData(1, 2);
  game.Player().SetStarsLevelData(2, 3);
  game.Player().SaveLevelOpen(1);
  OpenPack("FIRST");
  const auto screens = game.Screens();
  struct Button {
    int level;
    const char* label;
    int stars;
    bool open;
  };
  // The label is the level plus one, so level 2 reads "3".
  for (const Button& b : {Button{0, "1", 0, true}, Button{1, "2", 2, true}, Button{2, "3", 3, false}}) {
    const auto& dumped = screens["LevelsInPack[" + std::to_string(b.level) + "]"];
    EXPECT_EQ(dumped["txtLevelNum"], b.label);
    EXPECT_EQ(dumped["stars"], b.stars);
    EXPECT_EQ(dumped["isOpen"], b.open);
    EXPECT_EQ(dumped["objLocked"]["visible"], !b.open);
    const LevelComponent::LevelPackComponentUI& ui = Popup().LevelsInPacks()[b.level]->Component()->info;
    // An assert, because the loop below indexes three star images.
    ASSERT_EQ(ui.imgStars.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(ui.imgStars[i]->GetSprite(), i < b.stars ? ui.sprStarWin : ui.sprStarDefault)
          << b.level << " star " << i;
    EXPECT_EQ(ui.imgLockedUnlocked->GetSprite(), b.open ? ui.sprUnlockedLevel : ui.sprLockedLevel);
  }
}

// Level 4 reads "5" on its button, and the one to finish first is level 3, which reads "4". The
// popup must give the number as the buttons show it, not the index 3.
TEST_F(LevelsPopupTest, ALockedLevelNamesTheLevelBeforeItTheOneToFinishFirst) {
  OpenPack("SECOND");
  ASSERT_EQ(game.Screens()["LevelsInPack[4]"]["txtLevelNum"], "5");
  game.Tap("LevelsInPack[4]", "selfButton");
  EXPECT_TRUE(game.Shows("LevelClosedPopup"));
  EXPECT_TRUE(game.Shows("LevelsPopup"));
  EXPECT_EQ(game.Screens()["LevelClosedPopup"]["txtLevelNumber"], "4");
  // A tap on a locked level must not start it, so the game stays in the level choice with the
  // levels popup still open.
  EXPECT_EQ(game.Dump()["appState"], "LEVELS");
  game.Tap("LevelClosedPopup", "btnClosePopup");
  EXPECT_FALSE(game.Shows("LevelClosedPopup"));
  EXPECT_TRUE(game.Shows("LevelsPopup"));
}

// Levels 0 to 2 are open and the last level reached is 2, so a button that merely went on with the
// player's progress would start 2 and not the tapped 1.
TEST_F(LevelsPopupTest, AnOpenLevelStartsExactlyThatLevelEvenIfItIsNotTheNextOne) {
  for (int level : {0, 1}) game.Player().SetStarsLevelData(level, 3);
  for (int level : {1, 2}) game.Player().SaveLevelOpen(level);
  game.Player().SetLastLevel(1);
  game.Player().SetLastLevel(2);
  OpenPack("FIRST");
  game.Tap("LevelsInPack[1]", "selfButton");
  const auto dump = game.Dump();
  EXPECT_EQ(dump["appState"], "GAME");
  EXPECT_EQ(dump["currentPage"], "GamePage");
  // An empty list: the levels popup must have gone as well, not just be covered by the game page.
  EXPECT_EQ(dump["popups"], nlohmann::ordered_json::array());
  EXPECT_EQ(dump["profile"]["currentLevel"], 1);
  EXPECT_EQ(dump["level"]["current"], 1);
}

// The pack's own count is 2 of 3 * 3 = 9, from level 3 alone. The overall count adds level 0's
// star, 2 + 1 = 3 of 6 * 3 = 18.
TEST_F(LevelsPopupTest, TheStarCountsReadThePacksAndTheWholeGamesMaximum) {
  game.Player().SetStarsLevelData(3, 2);
  game.Player().SetStarsLevelData(0, 1);
  OpenPack("SECOND");
  auto popup = game.Screens()["LevelsPopup"];
  EXPECT_EQ(popup["txtStarCurrent"], "2");
  EXPECT_EQ(popup["txtStarMax"], "/9");
  EXPECT_EQ(popup["txtCurrentStarsCount"], "3");
  EXPECT_EQ(popup["txtAllStarsCount"], "/18");
  // A better result while the popup shows reaches its overall count at once.
  game.Player().SetStarsLevelData(5, 3);
  // Takes a new dump, since the variable above is a copy from before the change. Level 5 had no
  // stars, so the total goes from 3 to 3 + 3 = 6.
  EXPECT_EQ(game.Screens()["LevelsPopup"]["txtCurrentStarsCount"], "6");
}

// Each constructor must refuse a null argument with an exception that names the parameter, so a
// missing asset is reported where the item is made.
TEST(LevelItemsTest, AMissingParentSpriteOrTemplateStopsTheItemNamingIt) {
  MenuTests::MenuGame game;
  auto buttonTemplate = Engine::Resources::LoadTemplate("Prefabs/UI/LevelButton");
  auto tileTemplate = Engine::Resources::LoadTemplate("Prefabs/UI/LevelPack");
  auto sprite = Engine::Resources::Load<Engine::Sprite>("Images/Levels/Level_00");
  Engine::Transform& parent = Engine::SceneObject::Create("Parent")->GetTransform();
  const AllLevels& catalogue = *AllLevels::Load();
  const AllUILevelsInfo pack{Enumerators::LevelPackTypes::FIRST, "FIRST", 0, "Images/Packs/Pack_FIRST"};
  // The construction is wrapped in a function so that it runs inside the try block below and not
  // while the table is being filled.
  struct Case {
    const char* what;
    std::function<void()> make;
    const char* parameter;
  };
  // The case with neither parent nor sprite fixes the order of the checks: the parent is looked at
  // first, so it is the one named.
  const std::vector<Case> cases{
      {"button without parent",
       [&] { LevelsInPack(buttonTemplate, nullptr, 0, sprite, Enumerators::LevelPackTypes::FIRST); }, "trParent"},
      {"button without sprite",
       [&] { LevelsInPack(buttonTemplate, &parent, 0, nullptr, Enumerators::LevelPackTypes::FIRST); }, "levelSprite"},
      {"button without either",
       [&] { LevelsInPack(buttonTemplate, nullptr, 0, nullptr, Enumerators::LevelPackTypes::FIRST); }, "trParent"},
      {"tile without parent", [&] { LevelPack(nullptr, tileTemplate, pack, catalogue); }, "trParent"},
      {"tile without template", [&] { LevelPack(&parent, nullptr, pack, catalogue); }, "levelPackTemplate"},
  };
  for (const Case& c : cases) {
    try {
      c.make();
      // Reached only if nothing was thrown. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << " was made";
    } catch (const std::invalid_argument& e) {
      // The whole message is compared, so its wording and punctuation count as well as the
      // parameter's name.
      EXPECT_EQ(std::string(e.what()), std::string("Value cannot be null. (Parameter '") + c.parameter + "')")
          << c.what;
    }
  }
}

}  // namespace
