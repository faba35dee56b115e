/*
 * Loads the game's packaged data through the same catalogue classes the game uses and checks that
 * its parts agree: level numbering, pack difficulty, move budgets, star thresholds, shop entries
 * and the templates and pictures they point to. The fixture aims the resource root at the default
 * assets before a test loads anything. Tests that instantiate templates first set up a runtime,
 * load an empty scene and run one frame. The last part leaves the shipped data and uses the
 * starter levels: it replays each hint on a copy of the drops and needs one colour left within the
 * move budget.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Hints/HintComponent.h"
#include "playfield/PlayfieldComponents.h"
#include "game/Catalogues/AllUILevels.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "game/LevelTools/PackDifficulty.h"
#include "support/StarterLevels.h"

using namespace Tovik::Pigmora;

namespace {

// The packaged catalogues, as the game ships them.
class ShippedCatalogueTest : public ::testing::Test {
 protected:
  // The cache is cleared after the root is set, so a test does not get an asset that an earlier
  // test loaded from another root.
  void SetUp() override {
    Engine::RegisterRenderComponents();  // the sprite loader
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::Resources::ClearCache();
  }
};

// Counts distinct colour numbers and ignores the colour set, so colour 1 in two different sets
// counts once.
int ColoursOf(const Level& level) {
  std::set<int> colours;
  for (const DropInfo& d : level.drops) colours.insert(d.colour);
  return static_cast<int>(colours.size());
}

TEST_F(ShippedCatalogueTest, AHundredLevelsInTenPacksOfRisingDifficulty) {
  auto levels = AllLevels::Load();
  ASSERT_EQ(levels->AllLevelsInfos().size(), 100u);
  std::set<int> grounds;
  // Holds pointers to the records rather than copies, so the catalogue in `levels` has to stay
  // alive until the last check. Records are pushed in level order, which makes the front of each
  // pack its lowest level.
  std::map<int, std::vector<const AllLevelsInfo*>> packs;
  for (const AllLevelsInfo* info : levels->SortedByLevelNumber()) {
    SCOPED_TRACE("level " + std::to_string(info->levelNumber));
    const int pack = static_cast<int>(info->packType);
    // Integer division gives the pack from the zero-based level number: level 9 is in pack 0,
    // level 10 in pack 1 and level 47 in pack 4.
    EXPECT_EQ(pack, info->levelNumber / 10) << "ten levels a pack, in order";
    packs[pack].push_back(info);
    const LevelTools::PackDifficulty& difficulty = LevelTools::PackDifficulty::Of(pack);
    EXPECT_GE(ColoursOf(*info->level), difficulty.fewestColours);
    EXPECT_LE(ColoursOf(*info->level), difficulty.mostColours);
    const int hintMoves = static_cast<int>(info->level->hint.steps.size());
    EXPECT_GE(hintMoves, difficulty.moves) << "the hint is a shortest plan";
    EXPECT_LE(hintMoves, difficulty.mostMoves);
    // The pack's spare moves, or one more where a pack mixes tight and loose budgets.
    EXPECT_GE(info->numOfMoveForWinLevel, hintMoves + difficulty.slack);
    // With a slack of 0 the budget may be the hint's length or one more. With a slack of 1 or
    // above the two bounds meet and the budget is fixed: a hint of 5 moves and a slack of 1 allow
    // exactly 6.
    EXPECT_LE(info->numOfMoveForWinLevel, hintMoves + std::max(difficulty.slack, 1));
    EXPECT_GT(info->timeForThreeStars, 0);
    EXPECT_GT(info->timeForTwoStars, 0);
    grounds.insert(info->groundColorType);
    const auto picture = Engine::Resources::Load<Engine::Sprite>(info->sprForLevelUI);
    // Stops the test when the picture does not load, because the next check goes through the
    // pointer.
    ASSERT_TRUE(picture) << info->sprForLevelUI;
    EXPECT_EQ(picture->texture->Width(), 128);
  }
  // The sets must be equal, so a ground type outside 0 to 5 fails here just as an unused one does.
  EXPECT_EQ(grounds, (std::set<int>{0, 1, 2, 3, 4, 5})) << "every pair of ground colours is used";
  // Harder pack by pack: more moves on average (the audit's test holds par to the pack rules),
  // never fewer drops, and the last pack with more colours than the first.
  auto mean = [&](int pack, auto of) {
    double sum = 0;
    for (const AllLevelsInfo* info : packs[pack]) sum += of(*info);
    return sum / static_cast<double>(packs[pack].size());
  };
  auto moves = [](const AllLevelsInfo& info) { return static_cast<double>(info.level->hint.steps.size()); };
  auto colours = [](const AllLevelsInfo& info) { return static_cast<double>(ColoursOf(*info.level)); };
  auto drops = [](const AllLevelsInfo& info) { return static_cast<double>(info.level->drops.size()); };
  for (int pack = 1; pack < 10; ++pack) {
    SCOPED_TRACE("pack " + std::to_string(pack));
    EXPECT_GT(mean(pack, moves), mean(pack - 1, moves));
    EXPECT_GE(mean(pack, drops), mean(pack - 1, drops));
  }
  EXPECT_EQ(packs[0].front()->level->hint.steps.size(), 2u) << "the first level is won in two moves";
  // The margin is on the averages: if the first pack averages 3 colours, the last has to average
  // more than 5.
  EXPECT_GT(mean(9, colours), mean(0, colours) + 2);
}

// Walks the packs in order and keeps the stars a player would hold after winning every level so
// far with two stars. With ten levels a pack that is 0 on reaching pack 0, 20 at pack 1 and 40 at
// pack 2, so the thresholds of 0, 15 and 35 checked at the end can all be met.
TEST_F(ShippedCatalogueTest, PacksOpenInOrderForAPlayerWhoWinsEveryLevelWithTwoStars) {
  auto packs = AllUILevels::Load();
  ASSERT_EQ(packs->Info().size(), 10u);
  const auto levels = AllLevels::Load();
  int starsOfTwoStarPlayer = 0;
  for (int pack = 0; pack < 10; ++pack) {
    SCOPED_TRACE("pack " + std::to_string(pack));
    const AllUILevelsInfo& info = packs->Info()[pack];
    EXPECT_EQ(static_cast<int>(info.packType), pack);
    EXPECT_EQ(info.packTitle, Enumerators::ToString(info.packType));
    EXPECT_LE(info.countStarsForOpen, starsOfTwoStarPlayer)
        << "a player with two stars on every earlier level may open it";
    // Thresholds have to rise strictly, so two packs cannot open at the same star count. Pack 0
    // has no earlier pack to compare with.
    if (pack > 0) {
      EXPECT_GT(info.countStarsForOpen, packs->Info()[pack - 1].countStarsForOpen);
    }
    EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(info.spriteUi)) << info.spriteUi;
    // The pack's own levels are added only after its threshold was checked, since their stars
    // cannot help to open it.
    for (const AllLevelsInfo& level : levels->AllLevelsInfos())
      if (level.packType == info.packType) starsOfTwoStarPlayer += 2;
  }
  EXPECT_EQ(packs->Info()[0].countStarsForOpen, 0);
  EXPECT_EQ(packs->Info()[1].countStarsForOpen, 15);
  EXPECT_EQ(packs->Info()[2].countStarsForOpen, 35);
}

// The free entry is looked up by position as well as by id: the record at index 0 must have id 0
// and price 0 in both catalogues, so reordering either list fails here.
TEST_F(ShippedCatalogueTest, NineShapesAndNineGroundsTheFirstFreeWithIdZeroEachWithItsPictureTemplateAndTitle) {
  auto shapes = AllDropShapeTypes::Load();
  ASSERT_EQ(shapes->AllDropShapeInfos().size(), 9u);
  EXPECT_EQ(shapes->AllDropShapeInfos()[0].Id, 0);
  EXPECT_EQ(shapes->AllDropShapeInfos()[0].price, 0);
  for (const auto& s : shapes->AllDropShapeInfos()) {
    SCOPED_TRACE(s.Id);
    EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(s.skinUISprite)) << s.skinUISprite;
    EXPECT_TRUE(shapes->GetDropTemplate(s.Id));
    EXPECT_FALSE(s.title.empty());
  }
  auto grounds = DataBackgroundTypes::Load();
  ASSERT_EQ(grounds->AllBackGrondTypes().size(), 9u);
  EXPECT_EQ(grounds->AllBackGrondTypes()[0].id, 0);
  EXPECT_EQ(grounds->AllBackGrondTypes()[0].price, 0);
  for (const auto& g : grounds->AllBackGrondTypes()) {
    SCOPED_TRACE(g.id);
    EXPECT_TRUE(Engine::Resources::Load<Engine::Sprite>(g.shopUISprite)) << g.shopUISprite;
    EXPECT_FALSE(g.title.empty());
  }
}

TEST_F(ShippedCatalogueTest, EveryBackgroundTemplateIsOnePictureBetweenTheLevelsGroundAndTheDrops) {
  Engine::Runtime runtime;
  Engine::SceneManager scenes(runtime);
  scenes.RegisterScene("Main", nullptr);
  scenes.LoadScene("Main");
  runtime.RunFrame();
  // The playfield's own ground, which shows each level's colours.
  const auto playfield = Engine::Resources::LoadJson("Prefabs/LiquidCompressible (3D)");
  ASSERT_TRUE(playfield);
  // Starts at 0 so that a prefab without a child named Ground fails the check below instead of
  // passing with a made-up order.
  int groundOrder = 0;
  for (const auto& child : playfield->at("children"))
    if (child.at("name") == "Ground") groundOrder = child.at("components").at(0).at("sortingOrder").get<int>();
  ASSERT_LT(groundOrder, 0);
  for (const auto& g : DataBackgroundTypes::Load()->AllBackGrondTypes()) {
    SCOPED_TRACE(g.objTemplate);
    auto ground = Engine::Resources::LoadTemplate(g.objTemplate);
    ASSERT_TRUE(ground);
    Engine::SceneObject* copy = ground->Instantiate();
    auto* renderer = copy->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(renderer);
    ASSERT_TRUE(renderer->sprite);
    // Both bounds are strict: with a playfield ground at -10, a background may use -9 to -1. Order
    // 0 is already too high.
    EXPECT_GT(renderer->sortingOrder, groundOrder);
    EXPECT_LT(renderer->sortingOrder, 0);
  }
}

TEST_F(ShippedCatalogueTest, HintTemplatesCopyIntoTheStepsReadFromThem) {
  RegisterPlayfieldComponents();
  Engine::Runtime runtime;
  Engine::SceneManager scenes(runtime);
  scenes.RegisterScene("Main", nullptr);
  scenes.LoadScene("Main");
  runtime.RunFrame();
  for (const AllLevelsInfo& info : AllLevels::Load()->AllLevelsInfos()) {
    SCOPED_TRACE(info.level->hint.templatePath);
    auto hint = Engine::Resources::LoadTemplate(info.level->hint.templatePath);
    ASSERT_TRUE(hint);
    auto* component = hint->Instantiate()->GetComponent<HintComponent>();
    ASSERT_TRUE(component);
    const auto& steps = info.level->hint.steps;
    // The sizes must match before the loop, which uses one index for both lists.
    ASSERT_EQ(component->HintInfos().size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      EXPECT_EQ(component->HintInfos()[i].posStart->Position(), steps[i].posStart);
      EXPECT_EQ(component->HintInfos()[i].posEnd->Position(), steps[i].posEnd);
    }
  }
}

// Plays a level's hint on its drops as laid out: a press takes the colour of the nearest
// drop, a release recolours the nearest drop and, as the colour wave does, every drop of
// that colour linked to it through drops of that colour closer than the wave's reach.
struct Replay {
  int moves = 0;
  std::set<int> coloursLeft;
  std::string problem;
};

// Compares squared distances in x and y only; z plays no part. The comparison is strict, so the
// earliest of equally near drops wins. An empty list gives 0, which is no valid index, so callers
// need at least one drop.
std::size_t Nearest(const std::vector<DropInfo>& drops, Engine::Vector3 p) {
  std::size_t best = 0;
  float bestD = INFINITY;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const float dx = drops[i].position.x - p.x, dy = drops[i].position.y - p.y;
    if (dx * dx + dy * dy < bestD) bestD = dx * dx + dy * dy, best = i;
  }
  return best;
}

Replay PlayHint(const Level& level) {
  Replay r;
  // A copy takes the recolouring, so the level keeps its layout while each step sees the colours
  // left by the steps before it.
  std::vector<DropInfo> drops = level.drops;
  const float reach = level.foeRadius.y;
  for (std::size_t s = 0; s < level.hint.steps.size(); ++s) {
    const HintStep& step = level.hint.steps[s];
    const int a = drops[Nearest(drops, step.posStart)].colour;
    const std::size_t target = Nearest(drops, step.posEnd);
    // Read before the target is recoloured, because the wave needs the old colour to find the
    // drops that follow.
    const int b = drops[target].colour;
    // The wave marks a drop as done by changing its colour. With equal colours nothing would
    // change, the same drops would be queued again and again and the loop would not end.
    if (a == b) {
      r.problem = "step " + std::to_string(s) + " releases on its own colour";
      break;
    }
    // Spreads outwards from the target. A drop is recoloured as it is queued, so it enters the
    // list once, and the order in which drops are taken does not affect the result.
    std::vector<std::size_t> wave{target};
    drops[target].colour = a;
    while (!wave.empty()) {
      const std::size_t i = wave.back();
      wave.pop_back();
      for (std::size_t j = 0; j < drops.size(); ++j) {
        if (drops[j].colour != b) continue;
        const float dx = drops[j].position.x - drops[i].position.x, dy = drops[j].position.y - drops[i].position.y;
        // A drop exactly at the reach is not linked. With a reach of 2.2, drops at x 0, 2 and 4
        // all change from a release on the first: each link is 2 long, though the ends are 4
        // apart.
        if (dx * dx + dy * dy < reach * reach) {
          drops[j].colour = a;
          wave.push_back(j);
        }
      }
    }
    ++r.moves;
  }
  // Collected even after an early stop, so it then shows the field as the completed steps left it.
  for (const DropInfo& d : drops) r.coloursLeft.insert(d.colour);
  return r;
}

// The starter levels the game-rule tests play are laid out so that their hints win on the
// layout itself (the shipped levels' hints are made on the settled field and proven by
// pigmora-levels verify).
TEST(StarterLevelsTest, EveryHintWinsItsLevelOnItsLayoutWithinTheMoveBudget) {
  // Set up before the catalogue is loaded and kept for the whole test. With it in place the load
  // is expected to give twelve levels, not the shipped hundred.
  const TestSupport::StarterLevels starter;
  auto levels = AllLevels::Load();
  ASSERT_EQ(levels->AllLevelsInfos().size(), 12u);
  for (const AllLevelsInfo& info : levels->AllLevelsInfos()) {
    SCOPED_TRACE("level " + std::to_string(info.levelNumber));
    ASSERT_FALSE(info.level->hint.IsEmpty());
    // Without steps the replay would change nothing, and a level laid out in a single colour would
    // pass as won.
    ASSERT_FALSE(info.level->hint.steps.empty());
    const Replay r = PlayHint(*info.level);
    // Checked apart from the move count, because a replay that stops early has made fewer moves
    // and could still be within the budget.
    EXPECT_EQ(r.problem, "");
    EXPECT_EQ(r.coloursLeft.size(), 1u);
    EXPECT_LE(r.moves, info.numOfMoveForWinLevel);
  }
}

}  // namespace
