// An edited level goes back to the file the catalogue names for it: the previous text is kept
// as a .bak, the new text reads back as the same level, one drop a line for review; a level the
// catalogue does not list is refused and no file changes.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/JsonAssetLoader.h"
#include "game/Levels/Level.h"
#include "playfield/Edit/LevelAssetFile.h"
#include "support/SmallCatalogue.h"

using Tovik::Pigmora::AllLevels;
using Tovik::Pigmora::DropInfo;
using Tovik::Pigmora::Level;

namespace {

// std::getline drops the line ends and adds no empty entry for a final newline, so the count below
// holds with or without one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LevelAssetFileTest : public ::testing::Test {
 protected:
  // Members are built in this order, and the order matters: the path needs the catalogue's folder,
  // and `before` must read the file ahead of the test body's first write.
  TestSupport::SmallCatalogue assets;
  const std::filesystem::path file = assets.folder / "DataBase/Levels/Tiny.json";
  const std::string before = Engine::TextFile::ReadAll(file);
};

TEST_F(LevelAssetFileTest, WritesTheCataloguesFileKeepingThePreviousAsBak) {
  auto catalogue = AllLevels::Load();
  // The shared pointer reaches the catalogue's own level, so the edits below change the listed
  // object, not a copy.
  std::shared_ptr<Level> level = catalogue->Find(0)->level;
  // 0.1 and 0.3333 have no exact binary form, so the text must carry enough digits for the drops
  // to compare equal when read back.
  level->drops = {DropInfo({-1.25f, 0.1f, 0}, 2, 1), DropInfo({3.5f, -2.75f, 0}, 0, 0),
                  DropInfo({0.3333f, 7, 0}, 5, 2)};
  level->foeForce = 1.3f;
  EXPECT_EQ(LevelAssetFile::Write(*level, *catalogue), file);
  EXPECT_EQ(Engine::TextFile::ReadAll(file.string() + ".bak"), before);
  const Level back = Level::FromJson(file.string(), Tovik::Pigmora::ReadAssetJson(file));
  EXPECT_EQ(back.drops, level->drops);
  EXPECT_FLOAT_EQ(back.foeForce, 1.3f);
  EXPECT_FLOAT_EQ(back.density, level->density);
  EXPECT_EQ(back.repelRadius, level->repelRadius);
  EXPECT_TRUE(back.hint.IsEmpty());

  // Saved again: the .bak now holds the first save.
  const std::string firstSave = Engine::TextFile::ReadAll(file);
  // Removing a drop makes the second text differ from the first, so a .bak made after the new text
  // was written would be caught.
  level->drops.pop_back();
  LevelAssetFile::Write(*level, *catalogue);
  EXPECT_EQ(Engine::TextFile::ReadAll(file.string() + ".bak"), firstSave);
}

TEST_F(LevelAssetFileTest, TheTextHasTheParametersFirstThenOneDropALine) {
  Level level;
  level.drops = {DropInfo({1, 2, 0}, 0, 0), DropInfo({-0.5f, 4.25f, 0}, 3, 1)};
  const std::vector<std::string> lines = Lines(LevelAssetFile::Format(level));
  // Nine lines here: the opening brace, two of parameters, the hint, the opening of the list, two
  // drops and two closing lines.
  ASSERT_EQ(lines.size(), 4u + 1u + level.drops.size() + 2u);
  EXPECT_EQ(lines[0], "{");
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the line open.
  EXPECT_EQ(lines[1].rfind("  \"density\": 0.8, \"repelForse\": 0.5,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[3], "  \"hint\": null,");
  EXPECT_EQ(lines[4], "  \"drops\": [");
  EXPECT_EQ(lines[5], "    {\"position\": [1.0, 2.0, 0.0], \"colour\": 0, \"colourSetNum\": 0},");
  // The last drop has no comma after it, since JSON allows none before the closing bracket.
  EXPECT_EQ(lines[6], "    {\"position\": [-0.5, 4.25, 0.0], \"colour\": 3, \"colourSetNum\": 1}");
  EXPECT_EQ(lines[7], "  ]");
  EXPECT_EQ(lines[8], "}");
  // No drops: an empty list.
  EXPECT_NE(LevelAssetFile::Format(Level{}).find("\"drops\": []"), std::string::npos);
}

TEST_F(LevelAssetFileTest, ALevelTheCatalogueDoesNotListIsRefused) {
  auto catalogue = AllLevels::Load();
  Level stray;
  stray.drops = {DropInfo({0, 0, 0}, 1, 0)};
  EXPECT_THROW(
      {
        try {
          LevelAssetFile::Write(stray, *catalogue);
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find("catalogue does not list"), std::string::npos) << e.what();
          // Thrown on so that EXPECT_THROW still sees the exception after its message has been
          // checked.
          throw;
        }
      },
      std::runtime_error);
  // The refusal has to come before the backup step as well as the write, so neither file may show
  // a trace of it.
  EXPECT_EQ(Engine::TextFile::ReadAll(file), before);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".bak"));
}

}  // namespace
