// Opening levels in the designer: a level of the catalogue with its drops, parameters and
// drop shape; a number the catalogue lacks; the shape drop-down; the bound circle.
#include <gtest/gtest.h>

#include "DesignerWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Drop.h"

using DesignerTest::DesignerWorld;

namespace {

// Each test builds its own world on level 2, then opens levels or edits drops and checks that the
// changer, the liquid and the panel agree. A catalogue level is edited in place: the liquid holds
// the very asset the catalogue lists, so tests can prepare a level by changing it before opening
// it. The world clears the resource cache at both ends of its life, which keeps such edits out of
// other tests. A refused level must leave the number and the drops as they were.
TEST(LevelChangerDesignerTest, OpensACatalogueLevelForEditingWithItsOwnDropShape) {
  DesignerWorld world(2);
  auto& changer = world.Changer();
  auto& liquid = world.Liquid();
  const auto* info = changer.AllLevels()->Find(5);
  ASSERT_NE(info, nullptr);
  info->level->dropShapeID = 2;  // drawn with the star drop
  changer.ChangeLevel(5);
  EXPECT_EQ(changer.CurrentEditedLevel(), 5);
  EXPECT_EQ(liquid.level.get(), info->level.get());
  EXPECT_EQ(liquid.LevelToSave().get(), info->level.get()) << "saves write into the level being edited";
  ASSERT_EQ(liquid.Drops().size(), info->level->drops.size());
  EXPECT_EQ(liquid.dropTemplate->Path(), "Prefabs/Drops/Drop_Star.json");
  EXPECT_EQ(liquid.DropShapeID(), 2) << "saving the properties keeps the level's shape";
  EXPECT_EQ(changer.Dropdown()->Value(), 2);
  EXPECT_FALSE(liquid.isCanBeColorized);
  world.Frames(1);
  EXPECT_EQ(world.Dump()["level"], 5);
  EXPECT_EQ(world.Dump()["hint"]["steps"].size(), info->level->hint.steps.size())
      << "the level's hint opens for editing";
}

TEST(LevelChangerDesignerTest, ANumberTheCatalogueLacksIsLoggedAndChangesNothing) {
  DesignerWorld world(2);
  auto& changer = world.Changer();
  auto& liquid = world.Liquid();
  // Kept to compare identity later: a refused number must leave the same level object open, not a
  // reloaded equal one.
  const auto level = liquid.level;
  const std::size_t drops = liquid.Drops().size();
  // Covers a number below zero as well as ones beyond the catalogue.
  for (int missing : {-1, 12, 400}) {
    changer.ChangeLevel(missing);
    EXPECT_TRUE(world.Logged("ChangeLevel: the level catalogue has no level " + std::to_string(missing) +
                             "; the level is not changed"));
    EXPECT_EQ(changer.CurrentEditedLevel(), 2);
    EXPECT_EQ(liquid.level, level);
    EXPECT_EQ(liquid.Drops().size(), drops);
  }
}

TEST(LevelChangerDesignerTest, ALevelWithAColourTheColourSetsLackIsRefusedNamingItsFile) {
  DesignerWorld world(2);
  auto& changer = world.Changer();
  const auto* info = changer.AllLevels()->Find(3);
  // Spoils the shared asset in memory before it is opened. The file on disk is untouched, though
  // the message names it.
  info->level->drops[4].colour = 40;
  const std::size_t drops = world.Liquid().Drops().size();
  changer.ChangeLevel(3);
  EXPECT_TRUE(world.Logged(
      "DataBase/Levels/Level_03.json: drops[4] has colour 40 of colour set 0, which the colour-set asset lacks; "
      "the level is not changed"));
  EXPECT_EQ(changer.CurrentEditedLevel(), 2);
  // The check has to come before the old drops are cleared, or a refusal would leave the playfield
  // without them.
  EXPECT_EQ(world.Liquid().Drops().size(), drops);
}

TEST(LevelChangerDesignerTest, TheShapeDropDownChoosesTheShapeOfNewDropsAndOfTheSavedLevel) {
  DesignerWorld world(2);
  auto& liquid = world.Liquid();
  world.Click("shapeDropdown");
  ASSERT_TRUE(world.Changer().Dropdown()->IsExpanded());
  // The options can be clicked only while the list is open, so the click on the drop-down has to
  // come first.
  world.Click("shapeOption[1]");
  EXPECT_FALSE(world.Changer().Dropdown()->IsExpanded());
  EXPECT_EQ(liquid.DropShapeID(), 1);
  EXPECT_EQ(liquid.dropTemplate->Path(), "Prefabs/Drops/Drop_Gem.json");
  EXPECT_EQ(world.Dump()["panel"]["shapeDropdown"]["visible"], true);
  // The live drops keep their shape; a painted one takes the new one.
  const std::size_t before = liquid.Drops().size();
  // Switches to edit mode, where a click paints a drop instead of trying a swipe.
  world.Keys({Engine::KeyCode::O});
  world.ClickAt({5, -5.5f, 0});
  ASSERT_EQ(liquid.Drops().size(), before + 1);
  const auto sprite = [](const Drop* d) { return d->Object().GetComponent<Engine::SpriteRenderer>()->sprite; };
  // The first two drops must still share a sprite, while the painted one, appended at the back,
  // must differ from them.
  EXPECT_EQ(sprite(liquid.Drops()[0]), sprite(liquid.Drops()[1]));
  EXPECT_NE(sprite(liquid.Drops().back()), sprite(liquid.Drops()[0]));
  // A closed list has no options to tap.
  EXPECT_FALSE(Engine::Automation::ResolveClick("Designer", "shapeOption[1]").found);
}

TEST(LevelChangerDesignerTest, EachOpenedLevelPlaysInItsOwnBoundCircleAndRecalculateResizesIt) {
  DesignerWorld world(2);
  auto& liquid = world.Liquid();
  // The squared radius of a circle whose area is drops / density. With 100 drops at a density of 4
  // the area is 25, so the squared radius is about 7.96. The density is read at each call, so a
  // level that changes it is still judged rightly.
  const auto circle = [&](std::size_t drops) { return static_cast<float>(drops) / (liquid.density * 3.1415927f); };
  world.Frames(1);
  EXPECT_FLOAT_EQ(liquid.SquaredBoundRadius(), circle(liquid.Drops().size()));
  world.Changer().ChangeLevel(0);
  world.Frames(1);
  EXPECT_FLOAT_EQ(liquid.SquaredBoundRadius(), circle(liquid.Drops().size())) << "not the previous level's circle";
  // Painted drops leave the circle as it is until it is recalculated.
  const float before = liquid.SquaredBoundRadius();
  // Adds drops without the button, so the count and the circle part until the recalculation brings
  // them together.
  for (int i = 0; i < 5; ++i) liquid.PlusDrop();
  world.Frames(1);
  EXPECT_FLOAT_EQ(liquid.SquaredBoundRadius(), before);
  world.Click("btnRecalculate");
  EXPECT_FLOAT_EQ(liquid.SquaredBoundRadius(), circle(liquid.Drops().size()));
  // The squares are cached, so a changed radius takes effect through the recalculation: 2 and 3
  // become 4 and 9.
  liquid.repelRadius = {2, 3};
  liquid.RecalculateProperties();
  EXPECT_EQ(liquid.RepelRadiusPow(), (Engine::Vector2{4, 9}));
}

TEST(LevelChangerDesignerTest, PlusAndMinusDropAddAtTheCentreAndRemoveTheOldest) {
  DesignerWorld world(2);
  auto& liquid = world.Liquid();
  // Kept as an address to compare. After the removal the drop may be gone, so this pointer must
  // not be dereferenced then.
  Drop* oldest = liquid.Drops()[0];
  Drop* second = liquid.Drops()[1];
  const std::size_t before = liquid.Drops().size();
  world.Click("btnPlusDrop");
  ASSERT_EQ(liquid.Drops().size(), before + 1);
  EXPECT_EQ(liquid.Drops().back()->colour, 0);
  EXPECT_EQ(liquid.Drops().back()->colourSet, 0);
  world.Click("btnMinusDrop");
  EXPECT_EQ(liquid.Drops().size(), before);
  // Drops join at the back and leave from the front, so the former second one moves up to index 0
  // and the new one stays.
  EXPECT_EQ(liquid.Drops()[0], second);
  EXPECT_NE(liquid.Drops()[0], oldest);
  liquid.ClearLevel();
  // With no drops left the removal must do nothing, not reach for a first element.
  liquid.MinusDrop();
  EXPECT_TRUE(liquid.Drops().empty());
}

}  // namespace
