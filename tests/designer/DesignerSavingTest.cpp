// What the designer writes: the drops and force parameters of the level being edited, and its
// hint, each to the file the catalogue names, with the previous file kept as .bak; and only
// there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "DesignerWorld.h"
#include "designer/HintTemplateText.h"
#include "designer/LevelAssetWriter.h"
#include "engine/scene/Template.h"
#include "game/Hints/HintComponent.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/Level.h"
#include "game/Levels/LevelHint.h"
#include "playfield/Drop.h"

using DesignerTest::DesignerWorld;
using Engine::KeyCode;
using Engine::Vector3;
using Tovik::Pigmora::Level;

namespace {

// The file as the game reads it when it starts: its hint template read afresh too.
Level ReadLevel(const std::filesystem::path& file) {
  // Without this the hint could come from a template loaded earlier, and the test would not see
  // what is on disk.
  Engine::Resources::ClearCache();
  return Level::FromJson(file.string(), nlohmann::json::parse(TestSupport::ReadFile(file)));
}

TEST(DesignerSavingTest, ShiftSWritesTheLiveDropsToTheLevelsFileKeepingThePreviousOne) {
  DesignerWorld world(2, true);
  const auto file = world.Asset("DataBase/Levels/Level_02.json");
  // Read before the save, as this is the text that the .bak file must hold afterwards.
  const std::string original = TestSupport::ReadFile(file);
  world.Keys({KeyCode::O});
  // Picks the third colour set, which is stored as 2 because the sets count from 0. The click then
  // places the drop that the test expects to find last in the file.
  world.Keys({KeyCode::Alpha3});
  world.ClickAt({5, -5.5f, 0});
  // Shift is held as a separate step around the key, so it is still down when S is handled.
  world.Hold(KeyCode::LeftShift, true);
  world.Keys({KeyCode::S});
  world.Hold(KeyCode::LeftShift, false);

  auto& liquid = world.Liquid();
  const Level saved = ReadLevel(file);
  // Stops the test if the counts differ, because the loop below indexes both lists by the same
  // number.
  ASSERT_EQ(saved.drops.size(), liquid.Drops().size());
  EXPECT_EQ(saved.drops.back().colourSetNum, 2);
  for (std::size_t i = 0; i < saved.drops.size(); ++i) {
    EXPECT_EQ(saved.drops[i].colour, liquid.LevelToSave()->drops[i].colour);
    // Positions are compared by distance with a small tolerance, since they have been through
    // decimal text.
    EXPECT_LT((saved.drops[i].position - liquid.LevelToSave()->drops[i].position).Magnitude(), 1e-5f);
  }
  EXPECT_EQ(saved.hint.templatePath, "Prefabs/Hints/Level_02") << "the rest of the asset is kept";
  EXPECT_EQ(TestSupport::ReadFile(world.Asset("DataBase/Levels/Level_02.json.bak")), original);
  EXPECT_EQ(world.Dump()["status"], "Saved DataBase/Levels/Level_02: " + std::to_string(saved.drops.size()) + " drops");

  // Shift+L reads the saved layout back.
  liquid.ClearLevel();
  // The live drops were just cleared, so the count can only match again if loading brings them
  // back.
  world.Hold(KeyCode::LeftShift, true);
  world.Keys({KeyCode::L});
  world.Hold(KeyCode::LeftShift, false);
  EXPECT_EQ(liquid.Drops().size(), saved.drops.size());
}

TEST(DesignerSavingTest, ALevelThatCannotBeWrittenWhollyIsNotWrittenAtAll) {
  DesignerWorld world(2, true);
  const auto file = world.Asset("DataBase/Levels/Level_02.json");
  const std::string original = TestSupport::ReadFile(file);
  auto& writer = *world.Scene().Writer();
  Level& level = *world.Liquid().LevelToSave();
  // A single bad coordinate in the fourth drop refuses the whole level. The message gives its
  // index, 3, so the drop can be found.
  level.drops[3].position.y = std::nanf("");
  EXPECT_FALSE(writer.WriteLevelAsset(level));
  EXPECT_EQ(writer.LastMessage(), "Not saved: drops[3].position is not a finite number; the level is not written");
  // Nor a level the catalogue does not list: it has no file to go to.
  Level stray;
  EXPECT_FALSE(writer.WriteLevelAsset(stray));
  EXPECT_EQ(TestSupport::ReadFile(file), original);
  // The absence of a backup shows that the check comes before the first step that touches the
  // disk.
  EXPECT_FALSE(std::filesystem::exists(world.Asset("DataBase/Levels/Level_02.json.bak")));
}

TEST(DesignerSavingTest, SavingWithoutALevelToSaveOnlyLogs) {
  DesignerWorld world(2, true);
  const auto file = world.Asset("DataBase/Levels/Level_02.json");
  const std::string original = TestSupport::ReadFile(file);
  auto& liquid = world.Liquid();
  // The level is held here because the designer is about to let go of it; its contents in memory
  // must stay as they were, just like the file.
  const auto level = liquid.LevelToSave();
  const auto drops = level->drops;
  const float density = level->density;
  liquid.SetLevelToSave(nullptr);
  // Changes a live value, so that a save which went ahead regardless would show in the level's
  // density.
  liquid.density = 2;
  world.Click("btnSaveDrops");
  world.Click("btnSaveProperties");
  EXPECT_TRUE(world.Logged("<color=red>Set level asset to save<color>"));
  EXPECT_TRUE(world.Logged("<color=red>Set level to save in LiquidCompressibleDesigner field</color>"));
  EXPECT_EQ(level->drops, drops);
  EXPECT_EQ(level->density, density);
  EXPECT_EQ(TestSupport::ReadFile(file), original);
  EXPECT_FALSE(std::filesystem::exists(world.Asset("DataBase/Levels/Level_02.json.bak")));
}

TEST(DesignerSavingTest, SavePropertiesWritesTheForceParametersAndTheChosenShapeButNotTheDrops) {
  DesignerWorld world(4, true);
  auto& liquid = world.Liquid();
  // Read before the save, which rewrites this same file.
  const auto fileDrops = ReadLevel(world.Asset("DataBase/Levels/Level_04.json")).drops;
  // Makes the live drops differ from those in the file. If the properties button saved them too,
  // the last comparison would fail.
  liquid.PlusDrop();  // not saved by the properties
  liquid.density = 0.65f;
  liquid.repelForce = 0.7f;
  liquid.foeForce = 1.25f;
  liquid.boundForce = 2;
  liquid.repelRadius = {0.9f, 1.4f};
  liquid.foeRadius = {1.6f, 2.3f};
  world.Click("shapeDropdown");
  // Options count from 0 and the index is the shape's id, so this one is saved as dropShapeID 2.
  world.Click("shapeOption[2]");
  world.Click("btnSaveProperties");
  const Level saved = ReadLevel(world.Asset("DataBase/Levels/Level_04.json"));
  EXPECT_FLOAT_EQ(saved.density, 0.65f);
  // The designer's repelForce is stored in the level's repelForse; the two spellings are separate
  // members.
  EXPECT_FLOAT_EQ(saved.repelForse, 0.7f);
  EXPECT_FLOAT_EQ(saved.foeForce, 1.25f);
  EXPECT_FLOAT_EQ(saved.boundForce, 2);
  EXPECT_EQ(saved.repelRadius, (Engine::Vector2{0.9f, 1.4f}));
  EXPECT_EQ(saved.foeRadius, (Engine::Vector2{1.6f, 2.3f}));
  EXPECT_EQ(saved.dropShapeID, 2);
  EXPECT_EQ(saved.drops, fileDrops);
}

TEST(DesignerSavingTest, AHintIsSavedToItsTemplateAndTheGameReadsTheSameSteps) {
  DesignerWorld world(2, true);
  auto& hints = world.Hints();
  world.Click("btnAddStep");
  // Markers come in pairs, start and end, so step i has markers 2i and 2i + 1. The level opened
  // with two steps; the added third one owns markers 4 and 5.
  hints.AllHints()[4]->SetPosition({1.25f, -2.5f, -1.5f});
  hints.AllHints()[5]->SetPosition({-3, 4.75f, -1.5f});
  // Taken before the save, so the file is compared with what was on the screen at that moment.
  const auto steps = hints.Steps();
  ASSERT_EQ(steps.size(), 3u);
  world.Click("btnSaveHint");
  // Forces the next load to read the file just written and not the template kept from opening the
  // level.
  Engine::Resources::ClearCache();
  const auto read = Tovik::Pigmora::LevelHint::Load("Prefabs/Hints/Level_02");
  EXPECT_EQ(read.steps, steps);
  EXPECT_TRUE(std::filesystem::exists(world.Asset("Prefabs/Hints/Level_02.json.bak")));
  EXPECT_EQ(world.Dump()["status"], "Saved Prefabs/Hints/Level_02: 3 hint steps");
  // The template copies as the game copies it: a component whose steps are its markers.
  auto hintTemplate = Engine::Resources::LoadTemplate("Prefabs/Hints/Level_02");
  Engine::SceneObject* copy = hintTemplate->Instantiate();
  const auto* component = copy->GetComponent<Tovik::Pigmora::HintComponent>();
  ASSERT_NE(component, nullptr);
  ASSERT_EQ(component->HintInfos().size(), 3u);
  // The end of the third step is marker 5, so its position must be the one set on that marker
  // above.
  EXPECT_EQ(component->HintInfos()[2].posEnd->Position(), (Vector3{-3, 4.75f, -1.5f}));
}

TEST(DesignerSavingTest, ALevelWithoutAHintGetsATemplateNamedAfterItAndNamesIt) {
  DesignerWorld world(2, true);
  auto& changer = world.Changer();
  const auto* info = changer.AllLevels()->Find(7);
  // Takes the hint away from the level in memory only. Opening it again then puts the designer in
  // front of a level that has none.
  info->level->hint = {};
  changer.ChangeLevel(7);
  ASSERT_NE(world.Hints().HintObj(), nullptr);
  EXPECT_TRUE(world.Hints().HintObj()->HintInfos().empty()) << "the level opens with an empty hint to fill";
  // With the old template gone, saving has to create the file, and there is no previous version to
  // turn into a .bak.
  std::filesystem::remove(world.Asset("Prefabs/Hints/Level_07.json"));
  world.Click("btnCreateHint");
  world.Click("btnAddStep");
  // The new step is the only one, so its markers are 0 and 1, and this moves its end.
  world.Hints().AllHints()[1]->SetPosition({2, 2, -1.5f});
  world.Click("btnSaveHint");
  // Saving the hint wrote the level as well, because a level that had no hint must now name the
  // template. The name follows the level's own file, Level_07.
  const Level saved = ReadLevel(world.Asset("DataBase/Levels/Level_07.json"));
  EXPECT_EQ(saved.hint.templatePath, "Prefabs/Hints/Level_07");
  ASSERT_EQ(saved.hint.steps.size(), 1u);
  EXPECT_EQ(saved.hint.steps[0].posEnd, (Vector3{2, 2, -1.5f}));
  EXPECT_FALSE(std::filesystem::exists(world.Asset("Prefabs/Hints/Level_07.json.bak")))
      << "a new file has nothing to keep";
  // The level in memory learns the path too, so it agrees with its file without being loaded
  // again.
  EXPECT_EQ(info->level->hint.templatePath, "Prefabs/Hints/Level_07");
}

TEST(DesignerSavingTest, TheHintTextIsTheLayoutOfThePackagedHints) {
  // A packaged hint, read and written again, is the same text.
  const std::string packaged = TestSupport::ReadFile(PIGMORA_SOURCE_DIR "/assets/Prefabs/Hints/Level_00.json");
  const auto steps = Tovik::Pigmora::LevelHint::ReadSteps("Level_00.json", nlohmann::json::parse(packaged));
  // Compared character by character, so a change of spacing or number format in the writer fails
  // here even if the steps read back the same.
  EXPECT_EQ(Tovik::Designer::HintTemplateText(steps), packaged);
  // Without steps the text is still a complete template with an empty list, and the reader accepts
  // it as a hint of no steps.
  EXPECT_EQ(Tovik::Designer::HintTemplateText({}),
            "{\n  \"name\": \"HintLevel\", \"position\": [0, 0, 0],\n  \"components\": [\n"
            "    {\"type\": \"HintComponent\", \"hintInfos\": []}\n  ],\n  \"children\": []\n}\n");
  EXPECT_TRUE(
      Tovik::Pigmora::LevelHint::ReadSteps("empty", nlohmann::json::parse(Tovik::Designer::HintTemplateText({})))
          .empty());
  // A point that blew up is refused, not written as a file nothing can read.
  EXPECT_THROW(Tovik::Designer::HintTemplateText({{{0, 0, 0}, {std::nanf(""), 0, 0}}}), std::invalid_argument);
}

TEST(DesignerSavingTest, FilesAreOnlyEverUnderTheResourceRoot) {
  using Tovik::Designer::LevelAssetWriter;
  // The catalogue's paths carry no extension; the root is put in front and .json is added at the
  // end.
  EXPECT_EQ(LevelAssetWriter::FileOf("Prefabs/Hints/Level_03"),
            Engine::Resources::Root() / "Prefabs/Hints/Level_03.json");
  // Empty and absolute paths are refused, and so is a ".." in any position. The last one would not
  // even leave the root, yet it is refused like the others.
  for (const char* bad : {"", "/etc/passwd", "../outside", "Prefabs/../../outside", "Prefabs/Hints/.."})
    EXPECT_THROW(LevelAssetWriter::FileOf(bad), std::invalid_argument) << bad;
}

}  // namespace
