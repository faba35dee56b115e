// Level packs through the whole game: which packs the player's stars open, what their tiles
// show, what a tap on a tile does, and what entering the level-pack page writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IMenuManager.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Storage.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/ui/MenuAssets.h"
#include "tests/ui/MenuGame.h"
#include "ui/Items/LevelPackComponent.h"
#include "ui/Levels/LevelPack.h"
#include "ui/Levels/UILevelControll.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/LevelPackPageComponent.h"

using namespace Tovik::Pigmora;
using Enumerators::LevelPackTypes;

namespace {

// Three packs: FIRST (levels 0-2, open from the start), SECOND (levels 3-4, 4 stars) and
// THIRD (level 5, 6 stars); the catalogue's array is not in level order.
const std::vector<MenuTests::PackRecord> kPacks{{0, "FIRST", 0}, {1, "SECOND", 4}, {2, "THIRD", 6}};
// Each record is a level and the index of its pack, so {4, 1} puts level 4 in SECOND. Level 4
// stands before 3 and level 2 before 0, so code that took a pack's first array entry for its first
// level would fail the tests.
const std::vector<MenuTests::LevelRecord> kLevels{{2, 0}, {0, 0}, {1, 0}, {4, 1}, {3, 1}, {5, 2}};

// GoogleTest builds a new fixture, and with it a new game, for each test, so every test gives its
// stars itself.
class LevelPackTest : public ::testing::Test {
 protected:
  // Reaches the pack through the running game's menu manager, so it works only while the game is
  // up and for a type listed in kPacks.
  LevelPack& Pack(LevelPackTypes type) {
    return *GameClient::Get<IMenuManager>()->UILevelControll()->GetLevelPack(type);
  }
  // Best stars of levels 0 and 1 (FIRST), summing to `total` (at most 6).
  void GiveStars(int total) {
    // Level 0 is filled first and level 1 takes the rest: a total of 5 becomes 3 and 2, a total of
    // 2 becomes 2 and 0.
    game.Player().SetStarsLevelData(0, std::min(total, 3));
    game.Player().SetStarsLevelData(1, total - std::min(total, 3));
  }
  // Asks the dump rather than the catalogue. The index is the level number, whatever the order of
  // kLevels.
  bool LevelOpen(int level) { return game.Dump()["profile"]["levelsData"][level]["isOpen"].get<bool>(); }

  // Declared before the game, so the catalogue is in place when the game is built and is taken
  // away only after the game has gone.
  MenuTests::MenuAssets assets{kPacks, kLevels};
  MenuTests::MenuGame game;
};

// FIRST needs no field, as its threshold of 0 keeps it open in every case.
struct Evaluation {
  int stars;
  bool secondOpen, thirdOpen;
};

// GoogleTest finds this by argument lookup, so it must stay in Evaluation's namespace. Failures
// then name the stars instead of printing raw bytes.
void PrintTo(const Evaluation& c, std::ostream* out) { *out << c.stars << " stars"; }

// LevelPackTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PackThresholdTest : public LevelPackTest, public ::testing::WithParamInterface<Evaluation> {};

// The stars are given before the page is entered, because entering it is what opens the packs.
TEST_P(PackThresholdTest, APackOpensOnceTheStarsReachItsThresholdAndOpensItsFirstLevel) {
  const Evaluation& e = GetParam();
  GiveStars(e.stars);
  game.Tap("MenuPage", "btnLevels");
  ASSERT_EQ(game.Dump()["currentPage"], "LevelPackPage");
  // One snapshot serves all three tiles, so they are compared at the same moment.
  const auto screens = game.Screens();
  const std::vector<std::pair<const char*, bool>> expected{
      {"FIRST", true}, {"SECOND", e.secondOpen}, {"THIRD", e.thirdOpen}};
  for (const auto& [name, open] : expected) {
    const auto& tile = screens["LevelPack[" + std::string(name) + "]"];
    EXPECT_EQ(tile["isOpen"], open) << name;
    EXPECT_EQ(tile["objOpened"]["visible"], open) << name;
    EXPECT_EQ(tile["objLocked"]["visible"], !open) << name;
  }
  const LevelPackComponent::LevelPackComponentUI& second = Pack(LevelPackTypes::SECOND).Component()->info;
  EXPECT_EQ(second.imgBackGround->GetSprite(), e.secondOpen ? second.sprDefault : second.sprLocked);
  // A pack's first level opens with the pack; the others stay as they were.
  EXPECT_TRUE(LevelOpen(0));
  // Level 3 is the lowest of SECOND, although the catalogue lists 4 before it. Level 4 stays
  // closed even with 6 stars, since a pack opens only its first level.
  EXPECT_EQ(LevelOpen(3), e.secondOpen);
  EXPECT_FALSE(LevelOpen(4));
  EXPECT_EQ(LevelOpen(5), e.thirdOpen);
}

// The values stand on both sides of each threshold: 3 and 4 around SECOND's 4, 5 and 6 around
// THIRD's 6, with 0 for a new player.
INSTANTIATE_TEST_SUITE_P(Stars, PackThresholdTest,
                         ::testing::Values(Evaluation{0, false, false}, Evaluation{3, false, false},
                                           Evaluation{4, true, false}, Evaluation{5, true, false},
                                           Evaluation{6, true, true}),
                         [](const ::testing::TestParamInfo<Evaluation>& info) {
                           return "Stars" + std::to_string(info.param.stars);
                         });

// The popup shows the threshold less the stars owned: 6 - 3 = 3 for THIRD and 4 - 3 = 1 for
// SECOND.
TEST_F(LevelPackTest, ALockedPackReportsTheStarsStillMissingAndAnOpenOneShowsItsLevels) {
  GiveStars(3);
  game.Tap("MenuPage", "btnLevels");
  game.Tap("LevelPack[THIRD]", "btnLevelPack");
  EXPECT_TRUE(game.Shows("NotEnoughStarsForPackPopup"));
  EXPECT_FALSE(game.Shows("LevelsPopup"));
  EXPECT_EQ(game.Screens()["NotEnoughStarsForPackPopup"]["txtNumOfStars"], "3");
  // Closed before the next locked tile is tapped, so the number read afterwards belongs to a newly
  // shown popup.
  game.Tap("NotEnoughStarsForPackPopup", "btnClosePopup");
  EXPECT_FALSE(game.Shows("NotEnoughStarsForPackPopup"));

  game.Tap("LevelPack[SECOND]", "btnLevelPack");
  EXPECT_EQ(game.Screens()["NotEnoughStarsForPackPopup"]["txtNumOfStars"], "1");
  game.Tap("NotEnoughStarsForPackPopup", "btnClosePopup");

  game.Tap("LevelPack[FIRST]", "btnLevelPack");
  EXPECT_TRUE(game.Shows("LevelsPopup"));
  EXPECT_FALSE(game.Shows("NotEnoughStarsForPackPopup"));
}

// With no stars at all, the number missing is the full threshold: 6 - 0 = 6.
TEST_F(LevelPackTest, ANewPlayerIsToldTheWholeThreshold) {
  game.Tap("MenuPage", "btnLevels");
  game.Tap("LevelPack[THIRD]", "btnLevelPack");
  EXPECT_EQ(game.Screens()["NotEnoughStarsForPackPopup"]["txtNumOfStars"], "6");
}

// The maximum is three per level in the pack, so 3, 2 and 1 levels give "/9", "/6" and "/3".
TEST_F(LevelPackTest, TilesShowThreeStarsPerLevelOfThePackAndTheStarsWonAndNeeded) {
  game.Player().SetStarsLevelData(0, 2);
  // SECOND needs 4 stars and the player has 3, so this star belongs to a level of a locked pack;
  // the tile must count it all the same.
  game.Player().SetStarsLevelData(3, 1);
  game.Tap("MenuPage", "btnLevels");
  const auto screens = game.Screens();
  struct Tile {
    const char* name;
    const char* max;
    const char* won;
    const char* needed;
  };
  for (const Tile& t :
       {Tile{"FIRST", "/9", "2", "/0"}, Tile{"SECOND", "/6", "1", "/4"}, Tile{"THIRD", "/3", "0", "/6"}}) {
    const auto& tile = screens["LevelPack[" + std::string(t.name) + "]"];
    EXPECT_EQ(tile["txtStarsMaxPackCount"], t.max) << t.name;
    EXPECT_EQ(tile["txtStarsPackCount"], t.won) << t.name;
    EXPECT_EQ(tile["txtStarsUnlockNeeded"], t.needed) << t.name;
    // The player's total over all packs, 2 + 1, is the same on every tile, unlike the pack's own
    // count above.
    EXPECT_EQ(tile["txtStarsUnlockCurrent"], "3") << t.name;
  }
}

TEST_F(LevelPackTest, TilesFollowTheListsOrderAndAreNamedAfterTheirPack) {
  auto* page = dynamic_cast<LevelPackPage*>(game.Ui().GetPage<LevelPackPage>());
  Engine::Transform& parent = *page->PageComponent()->info.trLevelPackParent;
  // An assert, because the lines below index three children and must not run with fewer.
  ASSERT_EQ(parent.Object().ChildCount(), 3u);
  EXPECT_EQ(parent.Object().Child(0)->Name(), "LevelPack_FIRST");
  EXPECT_EQ(parent.Object().Child(1)->Name(), "LevelPack_SECOND");
  EXPECT_EQ(parent.Object().Child(2)->Name(), "LevelPack_THIRD");
  // Compares the object itself, so a tile that merely carries the right name is not enough.
  EXPECT_EQ(parent.Object().Child(2), Pack(LevelPackTypes::THIRD).Tile());
}

// Counts the replacements of the save file.
class CountingFileSystem : public Engine::FileSystem {
 public:
  // A save reaches its place by a rename to data.dat, so one such rename counts as one save. Every
  // rename, counted or not, is still carried out by the base class.
  int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (to.filename() == "data.dat") ++saves;
    return Engine::FileSystem::Rename(from, to);
  }
  int saves = 0;
};

TEST_F(LevelPackTest, EnteringThePageAgainOpensNothingNewButRewritesTheSaveOncePerOpenPack) {
  GiveStars(4);
  CountingFileSystem files;
  // Put in after GiveStars, so the saves made by setting up the stars are not counted.
  Engine::Storage::SetFileSystemForTesting(&files);
  game.Tap("MenuPage", "btnLevels");
  const int firstEntry = files.saves;
  const auto profile = game.Dump()["profile"];
  const auto tiles = game.Screens();

  game.Tap("LevelPackPage", "btnMenu");
  // Reset once the menu is back, so the count covers the second entry alone.
  files.saves = 0;
  game.Tap("MenuPage", "btnLevels");
  // The counting object is local to this test and goes before the fixture's game does, so the
  // storage must stop using it here.
  Engine::Storage::SetFileSystemForTesting(nullptr);

  EXPECT_EQ(firstEntry, 2) << "FIRST and SECOND are open";
  EXPECT_EQ(files.saves, 2);
  EXPECT_EQ(game.Dump()["profile"], profile);
  for (const char* name : {"LevelPack[FIRST]", "LevelPack[SECOND]", "LevelPack[THIRD]"})
    EXPECT_EQ(game.Screens()[name], tiles[name]) << name;
}

// Six packs of one level each: more tiles than the page shows at once.
class LongPackListTest : public ::testing::Test {
 protected:
  // Every threshold is 0, so all six packs are open and a tap on any of them leads to its levels
  // without stars.
  static std::vector<MenuTests::PackRecord> Packs() {
    const char* names[] = {"FIRST", "SECOND", "THIRD", "FOURTH", "FIVE", "SIX"};
    std::vector<MenuTests::PackRecord> packs;
    for (int i = 0; i < 6; ++i) packs.push_back({i, names[i], 0});
    return packs;
  }
  static std::vector<MenuTests::LevelRecord> Levels() {
    std::vector<MenuTests::LevelRecord> levels;
    // Level i goes into pack i, so each pack has one level and a maximum of "/3".
    for (int i = 0; i < 6; ++i) levels.push_back({i, i});
    return levels;
  }
  // The tiles' parent is what scrolling moves: its y is 0 at the top of the list and grows as
  // later tiles come into view.
  Engine::Transform& List() {
    return *dynamic_cast<LevelPackPage*>(game.Ui().GetPage<LevelPackPage>())->PageComponent()->info.trLevelPackParent;
  }

  MenuTests::MenuAssets assets{Packs(), Levels()};
  MenuTests::MenuGame game;
};

TEST_F(LongPackListTest, ClosingTheLevelsPopupScrollsThePackListBackAndReplaysThePage) {
  game.Tap("MenuPage", "btnLevels");
  // The last tile lies below the page's list: the tap scrolls it into view first.
  game.Tap("LevelPack[SIX]", "btnLevelPack");
  ASSERT_TRUE(game.Shows("LevelsPopup"));
  // Makes sure that the list really has scrolled; otherwise finding it at 0 after the close would
  // show nothing.
  EXPECT_GT(List().LocalPosition().y, 100.f);
  EXPECT_EQ(game.Screens()["LevelsPopup"]["txtStarMax"], "/3");

  // Uses the inner game's Click and runs no frames before the checks, so they see the tiles at the
  // start of their scale-in. The frames that bring the tiles in are run separately below.
  game.game.Click("LevelsPopup", "btnClosePopup");
  EXPECT_FALSE(game.Shows("LevelsPopup"));
  EXPECT_EQ(List().LocalPosition().y, 0.f);
  EXPECT_EQ(game.Screens()["LevelPack[FIRST]"]["btnLevelPack"]["visible"], false) << "the tiles scale in again";
  game.game.RunFrames(MenuTests::MenuGame::kAppearFrames);
  EXPECT_EQ(game.Screens()["LevelPack[FIRST]"]["btnLevelPack"]["visible"], true);
}

TEST_F(LongPackListTest, ShowingThePageStartsThePackListAtItsTop) {
  game.Tap("MenuPage", "btnLevels");
  game.Tap("LevelPackPage", "btnMenu");
  const Engine::Vector3 at = List().LocalPosition();
  // Moves the list while the menu is showing, so only the next showing of the page can bring it
  // back to 0. The x and z stay as they were.
  List().SetLocalPosition({at.x, 400, at.z});
  game.Tap("MenuPage", "btnLevels");
  EXPECT_EQ(List().LocalPosition().y, 0.f);
  EXPECT_EQ(game.Screens()["LevelPack[FIRST]"]["btnLevelPack"]["visible"], true);
}

}  // namespace
