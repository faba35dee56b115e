// The designer program's own option and its start.
#include <gtest/gtest.h>

#include "DesignerWorld.h"
#include "designer/DesignerProgram.h"
#include "engine/host/EngineModules.h"
#include "engine/scene/Scene.h"

namespace {

TEST(DesignerProgramTest, LevelOptionTakesALevelNumber) {
  struct Case {
    const char* value;
    int level;  // -1: refused
    const char* error;
  };
  // An empty error text means the value was accepted. The whole text must be a number: "2x" is
  // refused and not read as 2.
  const Case cases[] = {{"0", 0, ""},
                        {"11", 11, ""},
                        {"40", 40, ""},  // the catalogue is asked later
                        {"-1", -1, "must be 0 or more, not -1"},
                        {"two", -1, "must be a level number, not 'two'"},
                        {"2x", -1, "must be a level number, not '2x'"},
                        {"", -1, "must be a level number, not ''"}};
  for (const Case& c : cases) {
    // Starts at a number that no case uses, so an untouched level can be told from one that was
    // set. For "-1" the parser reads a number but refuses it, and level must still be -7.
    int level = -7;
    EXPECT_EQ(Tovik::Designer::DesignerProgram::ParseLevelOption(c.value, level), c.error) << c.value;
    EXPECT_EQ(level, c.level < 0 ? -7 : c.level) << c.value;
  }
}

TEST(DesignerProgramTest, OpeningALevelTheCatalogueLacksStopsTheStartNamingIt) {
  Engine::Resources::SetRoot(PIGMORA_SOURCE_DIR "/assets");
  Engine::EngineModules modules;
  // Registering accepts any number; 140 is first held against the catalogue when the first scene
  // is loaded.
  Tovik::Designer::DesignerProgram::Register(modules.scenes, 140);
  try {
    Tovik::Designer::DesignerProgram::LoadFirst(modules.scenes);
    ADD_FAILURE() << "the start must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "the level catalogue has no level 140 (its levels are 0 to 99)");
  }
  // The scenes were registered although the start failed, so they still have to be shut down.
  Tovik::Designer::DesignerProgram::Shutdown(modules.scenes);
}

TEST(DesignerProgramTest, TheDumpTellsTheDesignersState) {
  DesignerTest::DesignerWorld world(3);
  const auto dump = world.Dump();
  EXPECT_EQ(dump["level"], 3);
  EXPECT_EQ(dump["levelToLoad"], 3);
  EXPECT_EQ(dump["editMode"], false);
  EXPECT_EQ(dump["panel"]["txtMode"], "TRY-OUT");
  EXPECT_EQ(dump["panel"]["txtLevelToLoad"], "Level 3");
  // Two steps take the selection from 3 to 5 but leave the open level alone. The two numbers meet
  // again when the open button is clicked.
  world.Click("btnNextLevel");
  world.Click("btnNextLevel");
  EXPECT_EQ(world.Dump()["levelToLoad"], 5);
  EXPECT_EQ(world.Dump()["level"], 3) << "until it is opened";
  world.Click("btnOpenLevel");
  EXPECT_EQ(world.Dump()["level"], 5);
  // A real button looked up under the wrong first name and an unknown button under the right one
  // both come back as not found, without an exception.
  EXPECT_FALSE(Engine::Automation::ResolveClick("Game", "btnOpenLevel").found);
  EXPECT_FALSE(Engine::Automation::ResolveClick("Designer", "btnNope").found);
}

}  // namespace
