// The designer playfield through the real frame loop: choosing the paint colour with the keys,
// painting and erasing, the recolouring that prefers earlier drops, try-out swipes, and the
// presses that the scene's controls and hint points take.
#include <gtest/gtest.h>

#include <cmath>

#include "DesignerWorld.h"
#include "engine/ui/Text.h"
#include "playfield/Drop.h"
#include "playfield/Settings.h"

using DesignerTest::DesignerWorld;
using Engine::KeyCode;
using Engine::Vector3;

namespace {

class LiquidDesignerTest : public ::testing::Test {
 protected:
  void SetUp() override { world.Keys({KeyCode::O}); }  // edit mode
  DesignerWorld world;
};

TEST_F(LiquidDesignerTest, ArrowKeysCycleThroughTheColoursOfTheSetBothWays) {
  auto& liquid = world.Liquid();
  ASSERT_TRUE(liquid.editMode);
  const int count = static_cast<int>(liquid.settings->itemsInfos[0].itemInfos.size());
  ASSERT_GT(count, 2);
  world.Keys({KeyCode::DownArrow});  // below the first colour: the last
  EXPECT_EQ(liquid.colour, count - 1);
  EXPECT_EQ(liquid.CurColorEditMode(), count - 1);
  world.Keys({KeyCode::UpArrow});  // past the last: the first
  EXPECT_EQ(liquid.colour, 0);
  EXPECT_EQ(liquid.CurColorEditMode(), 0);
  world.Keys({KeyCode::UpArrow});
  world.Keys({KeyCode::UpArrow});
  EXPECT_EQ(liquid.colour, 2);
  // The panel shows the colour painted with.
  EXPECT_EQ(world.Dump()["panel"]["txtColour"], "Colour 2");
}

TEST_F(LiquidDesignerTest, NumberKeysInOneFrameChooseTheHighestSet) {
  auto& liquid = world.Liquid();
  world.Keys({KeyCode::UpArrow});
  world.Keys({KeyCode::Alpha1, KeyCode::Alpha3});
  EXPECT_EQ(liquid.ColorSetEditNum(), 2);
  // A new set starts at its first colour.
  EXPECT_EQ(liquid.colour, 0);
  EXPECT_EQ(liquid.CurColorEditMode(), 0);
  EXPECT_EQ(world.Dump()["panel"]["txtColour"], "Colour 0");
  EXPECT_EQ(liquid.txtColorSet->GetText(), "Color set = 2");

  // A key for a set the colour-set asset lacks changes nothing and says so.
  const int sets = static_cast<int>(liquid.settings->itemsInfos.size());
  ASSERT_LT(sets, Tovik::Designer::LiquidDesigner::kColorSetKeys);
  world.Keys({static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + sets)});
  EXPECT_EQ(liquid.ColorSetEditNum(), 2);
  EXPECT_TRUE(world.Logged("Color set " + std::to_string(sets) + " does not exist: the colour-set asset has " +
                           std::to_string(sets) + " sets"));
}

TEST_F(LiquidDesignerTest, ClicksPaintInTheChosenColourAndRightClicksErase) {
  auto& liquid = world.Liquid();
  liquid.ClearLevel();
  world.Keys({KeyCode::Alpha2});
  world.Keys({KeyCode::UpArrow});
  const Vector3 at{1.5f, 2.5f, 0};
  world.ClickAt(at);
  ASSERT_EQ(liquid.Drops().size(), 1u);
  EXPECT_EQ(liquid.Drops()[0]->colour, 1);
  EXPECT_EQ(liquid.Drops()[0]->colourSet, 1);
  EXPECT_LT((liquid.Drops()[0]->Transf()->Position() - at).Magnitude(), 0.01f);

  // With Shift held the button is a brush: one drop in every frame it is down or held.
  world.Hold(KeyCode::LeftShift, true);
  world.Press({-3, 2.5f, 0});
  world.Frames(3);
  world.Release({-3, 2.5f, 0});
  world.Hold(KeyCode::LeftShift, false);
  EXPECT_EQ(liquid.Drops().size(), 1u + 4u);

  // A right click erases what lies strictly within the erase radius.
  world.ClickAt({-3, 2.5f, 0}, 1);
  EXPECT_EQ(liquid.Drops().size(), 1u);
  EXPECT_EQ(liquid.Drops()[0]->colourSet, 1);
}

TEST_F(LiquidDesignerTest, GetClosestChangedPrefersEarlierDrops) {
  auto& liquid = world.Liquid();
  // Drops in list order around the probe at the origin (squared distances in the comments,
  // exact in floats), and the one found.
  struct Case {
    std::vector<Vector3> drops;
    int expected;
  };
  const Case cases[] = {
      {{{2, 0, 0}, {1.5f, 0.5f, 0}}, 0},                      // 4, 2.5: nearer, but not twice as near
      {{{2, 0, 0}, {1.25f, 0.5f, 0}}, 1},                     // 4, 1.8125: more than twice as near
      {{{2, 0, 0}, {-1, 1, 0}}, 0},                           // 4, 2: exactly twice: the first stays
      {{{0, 1, 0}, {-0.5f, 0.5f, 0}, {0.25f, -0.5f, 0}}, 2},  // 1, 0.5, 0.3125
      {{{3, 0, 0}, {0, -2, 0}, {1, -1.25f, 0}}, 1},           // 9, 4, 2.5625: the last is not below 2
      {{{0, 1, 0}, {0, -1, 0}}, 0},                           // a tie: the earlier
  };
  for (const Case& c : cases) {
    liquid.ClearLevel();
    for (const Vector3& p : c.drops) liquid.AddDrop(0, 0, p);
    EXPECT_EQ(liquid.GetClosestChanged({0, 0, 0}), liquid.Drops()[c.expected])
        << "case with " << c.drops.size() << " drops, expected " << c.expected;
  }
  liquid.ClearLevel();
  EXPECT_EQ(liquid.GetClosestChanged({0, 0, 0}), nullptr);
}

TEST_F(LiquidDesignerTest, CRecoloursTheDropGetClosestChangedFindsAndShiftCRecoloursEveryFrame) {
  auto& liquid = world.Liquid();
  liquid.ClearLevel();
  liquid.AddDrop(0, 0, {0, 0, 0});
  liquid.AddDrop(0, 0, {4, 0, 0});
  world.Keys({KeyCode::Alpha3});
  world.Keys({KeyCode::UpArrow});
  world.Keys({KeyCode::UpArrow});
  liquid.TurnOnOffDropsRigidbody(false);
  world.PointAt({3.2f, 0, 0});
  world.Keys({KeyCode::C});
  EXPECT_EQ(liquid.Drops()[0]->colour, 0);
  EXPECT_EQ(liquid.Drops()[1]->colour, 2);
  EXPECT_EQ(liquid.Drops()[1]->colourSet, 2);
  EXPECT_TRUE(liquid.Drops()[1]->IsVictimRoutineRunning()) << "a recolouring with effects and a victim window";

  // Shift and C held recolour every frame: a colour chosen meanwhile reaches the drop with no
  // new press of C.
  world.Hold(KeyCode::LeftShift, true);
  world.Hold(KeyCode::C, true);
  world.Keys({KeyCode::UpArrow});
  EXPECT_EQ(liquid.Drops()[1]->colour, 3);
  world.Hold(KeyCode::C, false);
  world.Keys({KeyCode::UpArrow});
  world.Hold(KeyCode::LeftShift, false);
  EXPECT_EQ(liquid.Drops()[1]->colour, 3) << "C released: no more recolouring";
  EXPECT_EQ(liquid.colour, 4);
}

TEST_F(LiquidDesignerTest, TryOutPressStopsTheWaveAndTheReleaseRecoloursWithThePressedColour) {
  auto& liquid = world.Liquid();
  world.Keys({KeyCode::O});  // back to try-out
  ASSERT_FALSE(liquid.editMode);
  liquid.ClearLevel();
  liquid.AddDrop(1, 2, {-2, 0, 0});
  liquid.AddDrop(0, 0, {2, 0, 0});
  liquid.TurnOnOffDropsRigidbody(false);
  liquid.isCanBeColorized = true;  // a wave is spreading
  world.Press({-2.2f, 0.3f, 0});
  EXPECT_FALSE(liquid.isCanBeColorized) << "held: the wave stops";
  EXPECT_EQ(liquid.colour, 1);
  EXPECT_EQ(liquid.colourSet, 2);
  world.Release({2.1f, 0.2f, 0});
  EXPECT_TRUE(liquid.isCanBeColorized);
  EXPECT_EQ(liquid.Drops()[1]->colour, 1);
  EXPECT_EQ(liquid.Drops()[1]->colourSet, 2);
  // A release far from every drop recolours nothing.
  world.Press({-2, 0, 0});
  world.Release({2, 9, 0});
  EXPECT_FALSE(liquid.isCanBeColorized);
}

TEST_F(LiquidDesignerTest, PressesOnTheControlsAndOnHintPointsPaintNothing) {
  auto& liquid = world.Liquid();
  auto& hints = world.Hints();
  const std::size_t before = liquid.Drops().size();
  world.Click("btnRecalculate");
  EXPECT_EQ(liquid.Drops().size(), before) << "a tap on a button is the button's";

  ASSERT_FALSE(hints.AllHints().empty());
  Engine::Transform* point = hints.AllHints()[1];  // the first step's end: no other point there
  const Vector3 start = point->Position();
  world.Press(start + Vector3{0.3f, 0, 0});
  world.PointAt(start + Vector3{2.3f, -1, 0});
  world.Frames(1);
  world.Release(start + Vector3{2.3f, -1, 0});
  EXPECT_EQ(liquid.Drops().size(), before) << "a press on a hint point drags it";
  // Where it was grabbed stays under the pointer (through screen pixels and back).
  EXPECT_NEAR(point->Position().x, start.x + 2, 1e-3f);
  EXPECT_NEAR(point->Position().y, start.y - 1, 1e-3f);
  EXPECT_FLOAT_EQ(point->Position().z, start.z) << "the point keeps its depth";

  world.ClickAt({5, -5.5f, 0});
  EXPECT_EQ(liquid.Drops().size(), before + 1) << "a press elsewhere paints again";
}

}  // namespace
