/*
 * Small JSON assets are written into a scratch folder and loaded, to check how levels, hints and
 * catalogues are read, shared and refused. The fixture makes that folder the resource root, and
 * each write clears the resource cache, so the next load sees the new text. Catalogue records
 * refer to one common level file, which has to be written too unless its absence is what is
 * tested. Broken files must raise an asset error whose text points to the file and the field; most
 * of these cases are rows of a table run through one test body.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/AllUILevels.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/Level.h"
#include "support/ScratchFolder.h"

using namespace Tovik::Pigmora;
using TestSupport::ScratchFolder;

namespace {

// Packaged files in a scratch folder that is the resource root for the test.
class LevelAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Resources::SetRoot(folder.Path()); }
  // The root is shared by the whole program, so it is put back; otherwise later tests would look
  // for the packaged assets in this test's folder.
  void TearDown() override { Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }

  // Takes the path without its extension, as the loaders do. Loaded assets are shared, so without
  // clearing the cache a second write to the same path could still give the asset read before it.
  void Write(const std::string& path, const std::string& text) {
    folder.Write(path + ".json", text);
    Engine::Resources::ClearCache();
  }
  // A catalogue of one level record whose fields are `record`.
  void WriteCatalogue(const std::string& records) {
    // The text may hold several records, already joined with commas by the caller.
    Write("DataBase/Levels/AllLevels", R"({"allLevelsInfos": [)" + records + "]}");
  }

  // The extra text goes after the last field, so it must begin with a comma. It may repeat a
  // field: the JSON parser keeps the last value, so an extra "packType": 3 replaces the 0 written
  // here.
  static std::string Record(int number, const std::string& extra = "") {
    return R"({"levelNumber": )" + std::to_string(number) +
           R"(, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 2, "timeForTwoStars": 5,
               "timeForThreeStars": 6, "level": "DataBase/Levels/L", "sprForLevelUI": "Images/L")" +
           extra + "}";
  }

  ScratchFolder folder;
};

TEST_F(LevelAssetsTest, LevelFieldsDefaultToThoseOfANewAsset) {
  // Only the drops are given, so every other value checked below is a default. The position has
  // two numbers and gets a depth of 0.
  Write("DataBase/Levels/L", R"({"drops": [{"position": [1.5, -2], "colour": 3, "colourSetNum": 1}]})");
  auto level = Level::Load("DataBase/Levels/L");
  ASSERT_TRUE(level);
  EXPECT_FLOAT_EQ(level->density, 0.8f);
  EXPECT_FLOAT_EQ(level->repelForse, 0.5f);
  EXPECT_FLOAT_EQ(level->foeForce, 1.f);
  EXPECT_FLOAT_EQ(level->boundForce, 1.f);
  EXPECT_EQ(level->repelRadius, (Engine::Vector2{1.f, 1.5f}));
  EXPECT_EQ(level->foeRadius, (Engine::Vector2{1.5f, 2.2f}));
  EXPECT_TRUE(level->hint.IsEmpty());
  ASSERT_EQ(level->drops.size(), 1u);
  EXPECT_EQ(level->drops[0], DropInfo({1.5f, -2.f, 0.f}, 3, 1));
  // Shared: the edit mode writes into the one loaded asset.
  EXPECT_EQ(level.get(), Level::Load("DataBase/Levels/L").get());
}

TEST_F(LevelAssetsTest, LevelWritesShortFloatsAndReadsBackTheSame) {
  Level level;
  // Widened to a double this float is 0.10000000149..., so writing it without care would put all
  // those digits in the file.
  level.density = 0.1f;
  level.foeRadius = {1.7f, 2.3f};
  level.dropShapeID = 2;
  level.drops = {DropInfo({0.3f, -1.1f, 0.f}, 1, 0), DropInfo({2.f, 4.25f, 0.f}, 0, 2)};
  // The dump has no spaces, which is why the exact pieces of text below can be searched for.
  const std::string text = level.ToJson().dump();
  EXPECT_NE(text.find(R"("density":0.1,)"), std::string::npos) << text;
  // A position is written with all three numbers, even when the depth is 0.
  EXPECT_NE(text.find(R"("position":[0.3,-1.1,0.0])"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("hint":null)"), std::string::npos) << text;
  const Level back = Level::FromJson("x", nlohmann::json::parse(text));
  // Compared exactly, not nearly: the short text must give back the very same float.
  EXPECT_EQ(back.density, level.density);
  EXPECT_EQ(back.foeRadius, level.foeRadius);
  EXPECT_EQ(back.dropShapeID, 2);
  EXPECT_EQ(back.drops, level.drops);
}

TEST_F(LevelAssetsTest, HintStepsAreTheMarkerPositionsInTheCopysParentSpace) {
  // Root moved to (10, 0); the second marker sits in a group turned by 90 degrees and scaled 2.
  Write("Prefabs/Hints/H", R"({
    "name": "HintLevel", "position": [10, 0, 0],
    "components": [{"type": "HintComponent", "hintInfos": [
      {"posStart": "Hint_0_StartPoint", "posEnd": "Group/Hint_0_EndPoint"},
      {"posStart": "Hint_0_EndPoint", "posEnd": "Hint_0_StartPoint"}]}],
    "children": [
      {"name": "Hint_0_StartPoint", "position": [1, 2, -1.5]},
      {"name": "Group", "position": [0, 5], "rotation": 90, "scale": [2, 2],
       "children": [{"name": "Hint_0_EndPoint", "position": [1, 0, 0]}]}]})");
  Write("DataBase/Levels/L", R"({"hint": "Prefabs/Hints/H", "drops": [{"position": [0, 0], "colour": 0}]})");
  auto level = Level::Load("DataBase/Levels/L");
  ASSERT_EQ(level->hint.templatePath, "Prefabs/Hints/H");
  ASSERT_EQ(level->hint.steps.size(), 2u);
  // The root's (10, 0, 0) plus the marker's (1, 2, -1.5); the depth is kept.
  EXPECT_EQ(level->hint.steps[0].posStart, (Engine::Vector3{11, 2, -1.5f}));
  // The marker's (1, 0) is scaled to (2, 0), turned to (0, 2), moved by the group to (0, 7) and by
  // the root to (10, 7). The turn brings rounding, so this is compared with a tolerance.
  EXPECT_NEAR(level->hint.steps[0].posEnd.x, 10, 1e-5);
  EXPECT_NEAR(level->hint.steps[0].posEnd.y, 7, 1e-5);
  // A bare name finds a nested marker too.
  EXPECT_NEAR(level->hint.steps[1].posStart.y, 7, 1e-5);
  // The second step uses the same two markers the other way round, so it ends where the first
  // began.
  EXPECT_EQ(level->hint.steps[1].posEnd, (Engine::Vector3{11, 2, -1.5f}));
}

// A drop's colour must exist in the colour sets the playfield draws from; otherwise the level
// would load and then end the game when it starts.
TEST_F(LevelAssetsTest, DropColoursOutsideTheColourSetsAreRefusedAtLoad) {
  // One colour set with two colours, so set 0 with colours 0 and 1 is all that a drop may use.
  // Tests that write no settings file are not held to this: colour 3 of set 1 loads in the
  // defaults test above.
  Write("DataBase/Settings", R"({"itemsInfos": [{"itemInfos": [{"color": "#ff0000"}, {"color": "#00ff00"}]}]})");
  // The drop under test follows a valid one, so an error must give index 1 and not just the first
  // drop.
  const auto level = [](const std::string& drop) {
    return nlohmann::json::parse(R"({"drops": [{"position": [0, 0], "colour": 0}, )" + drop + "]}");
  };
  // Colour 1 is the last one allowed, and 2 in the first case below is the first one refused. The
  // first argument is the name that errors begin with.
  EXPECT_EQ(Level::FromJson("L.json", level(R"({"position": [1, 0], "colour": 1})")).drops.size(), 2u);
  // In the last case colour 0 would be valid in an existing set, so only the set number can be
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"position": [1, 0], "colour": 2})", "L.json: field 'drops[1].colour' is 2, but colour set 0 has 2 colours"},
      {R"({"position": [1, 0], "colour": 1000})", "field 'drops[1].colour' is 1000"},
      {R"({"position": [1, 0], "colour": 0, "colourSetNum": 99})",
       "field 'drops[1].colourSetNum' is 99, but DataBase/Settings has 1 colour sets"},
  };
  for (const auto& [drop, expect] : cases) {
    // Caught by hand because the message matters as well as the type. Reaching the line after the
    // load means that the bad drop was accepted.
    try {
      Level::FromJson("L.json", level(drop));
      ADD_FAILURE() << "loaded " << drop;
    } catch (const Engine::AssetError& e) {
      EXPECT_NE(std::string(e.what()).find(expect), std::string::npos) << e.what();
    }
  }
}

TEST_F(LevelAssetsTest, CatalogueFindsRecordsByNumberWhateverTheirOrder) {
  Write("DataBase/Levels/L", R"({"drops": [{"position": [0, 0], "colour": 0}]})");
  // Listed as 2, 0, 1, so a lookup that took the number for a position would return the wrong
  // record.
  WriteCatalogue(Record(2, R"(, "packType": 3, "shape": "Prefabs/Shapes/S", "shapePos": [1, 2, 3])") + "," + Record(0) +
                 "," + Record(1, R"(, "coinsRecieve": 5)"));
  auto catalogue = AllLevels::Load();
  ASSERT_EQ(catalogue->AllLevelsInfos().size(), 3u);
  EXPECT_EQ(catalogue->LastLevelNumber(), 2);
  const AllLevelsInfo* two = catalogue->Find(2);
  ASSERT_TRUE(two);
  // Pack values count from 0, so 3 is the fourth pack.
  EXPECT_EQ(two->packType, Enumerators::LevelPackTypes::FOURTH);
  EXPECT_EQ(two->shape, "Prefabs/Shapes/S");
  EXPECT_EQ(two->shapePos, (Engine::Vector3{1, 2, 3}));
  // Record 2 does not give this field, so 20 is its default; record 1 below sets its own.
  EXPECT_EQ(two->coinsRecieve, 20);
  EXPECT_EQ(catalogue->Find(1)->coinsRecieve, 5);
  EXPECT_TRUE(catalogue->Find(0)->shape.empty());
  // An unknown number gives null and no error, so callers have to check the result.
  EXPECT_EQ(catalogue->Find(7), nullptr);
  const auto sorted = catalogue->SortedByLevelNumber();
  EXPECT_EQ(sorted[0]->levelNumber, 0);
  EXPECT_EQ(sorted[2]->levelNumber, 2);
  // The object loader reaches the same shared asset by type and path.
  EXPECT_EQ(Engine::Resources::Load<AllLevels>(AllLevels::PATH).get(), catalogue.get());
}

// One row of the table: a file that replaces part of a valid set of assets, and the error that
// loading it must give. The strings are literals, so keeping bare pointers to them is enough.
struct BrokenAsset {
  const char* name;
  const char* path;    // the file to write
  const char* text;    // its content
  const char* load;    // which catalogue to load
  const char* expect;  // a part of the error: the field or the problem
};

// The fixture already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class BrokenAssetTest : public LevelAssetsTest, public ::testing::WithParamInterface<BrokenAsset> {};

TEST_P(BrokenAssetTest, ErrorNamesTheFileAndTheField) {
  const BrokenAsset& c = GetParam();
  // A complete valid set comes first, and each case then overwrites or adds one file, so the error
  // can come only from that file.
  Write("DataBase/Levels/L", R"({"hint": "Prefabs/Hints/H", "drops": [{"position": [0, 0], "colour": 0}]})");
  Write("Prefabs/Hints/H", R"({"components": [{"type": "HintComponent", "hintInfos": []}]})");
  WriteCatalogue(Record(0));
  // Outside the try block, so a mistake in the base set fails the test instead of passing for the
  // expected error. The write that follows clears the cache, so this result is not reused.
  AllLevels::Load();  // the valid set loads
  Write(c.path, c.text);
  // Compared as a string, since comparing the pointers would not compare the text. A word that
  // matches none of the four loads nothing and ends in the failure below.
  const std::string which = c.load;
  try {
    if (which == "levels") AllLevels::Load();
    if (which == "packs") AllUILevels::Load();
    if (which == "shapes") AllDropShapeTypes::Load();
    if (which == "grounds") DataBackgroundTypes::Load();
    FAIL() << "no error";
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    const std::string file = std::string(c.path) + ".json";
    // Only the part after the last slash is looked for: for DataBase/Levels/L that is L.json.
    EXPECT_NE(message.find(file.substr(file.rfind('/') + 1)), std::string::npos) << message;
    EXPECT_NE(message.find(c.expect), std::string::npos) << message;
  }
}

const std::string R0 =
    R"("levelNumber": 0, "packType": 0, "groundColorType": 0, "timeForTwoStars": 5, "timeForThreeStars": 6, "level": "DataBase/Levels/L", "sprForLevelUI": "Images/L")";

// Many rows stop at the faulty field and leave out the later ones, so they also rely on the order
// of the checks: a record with only levelNumber 1 must be refused for its number, not for what it
// lacks. With one record the only number allowed is 0. The value 1e39 fits a double but not a
// float, whose limit is about 3.4e38, while 3e38 fits a float and is refused by the field's own
// range. The names become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAssetTest,
    ::testing::Values(
        BrokenAsset{"NotJson", "DataBase/Levels/AllLevels", "{\"allLevelsInfos\": [", "levels", "is not valid JSON"},
        BrokenAsset{"NoArray", "DataBase/Levels/AllLevels", "{}", "levels", "field 'allLevelsInfos' is missing"},
        BrokenAsset{"MovesAsText", "DataBase/Levels/AllLevels",
                    "{\"allLevelsInfos\": [{\"levelNumber\": 0, \"packType\": 0, \"groundColorType\": 0, "
                    "\"numOfMoveForWinLevel\": \"3\"}]}",
                    "levels", "field 'allLevelsInfos[0].numOfMoveForWinLevel' must be a whole number"},
        BrokenAsset{"NumberRepeated", "DataBase/Levels/AllLevels",
                    "{\"allLevelsInfos\": [{\"numOfMoveForWinLevel\": 2, "
                    "\"levelNumber\": 0, \"packType\": 0, "
                    "\"groundColorType\": 0, \"timeForTwoStars\": 5, \"timeForThreeStars\": 6, \"level\": "
                    "\"DataBase/Levels/L\", \"sprForLevelUI\": \"Images/L\"}, {\"levelNumber\": 0}]}",
                    "levels", "field 'allLevelsInfos[1].levelNumber' repeats level 0"},
        BrokenAsset{"NumberGap", "DataBase/Levels/AllLevels", "{\"allLevelsInfos\": [{\"levelNumber\": 1}]}", "levels",
                    "field 'allLevelsInfos[0].levelNumber' must be from 0 to 0"},
        BrokenAsset{"NoSuchPack", "DataBase/Levels/AllLevels",
                    "{\"allLevelsInfos\": [{\"levelNumber\": 0, \"packType\": 10}]}", "levels",
                    "field 'allLevelsInfos[0].packType' must be a value from 0 to 9"},
        BrokenAsset{"DropColourAsText", "DataBase/Levels/L",
                    "{\"drops\": [{\"position\": [0, 0], \"colour\": 0}, "
                    "{\"position\": [1, 0], \"colour\": \"red\"}]}",
                    "levels", "field 'drops[1].colour' must be a whole number"},
        BrokenAsset{"DropPositionShort", "DataBase/Levels/L", "{\"drops\": [{\"position\": [0], \"colour\": 0}]}",
                    "levels", "field 'drops[0].position' must be an array of 2 or 3 numbers"},
        BrokenAsset{"DropPositionBeyondFloats", "DataBase/Levels/L",
                    "{\"drops\": [{\"position\": [0, 1e39], \"colour\": 0}]}", "levels",
                    "field 'drops[0].position' holds a number out of range"},
        BrokenAsset{"DensityBeyondFloats", "DataBase/Levels/L", "{\"density\": -1e39}", "levels",
                    "field 'density' is out of range"},
        BrokenAsset{"ForceBeyondReason", "DataBase/Levels/L",
                    "{\"foeForce\": 3e38, \"drops\": [{\"position\": [0, 0], \"colour\": 0}]}", "levels",
                    "field 'foeForce' holds 3e+38, outside -100 to 100"},
        BrokenAsset{"RadiusNegative", "DataBase/Levels/L",
                    "{\"repelRadius\": [-1, 1], \"drops\": [{\"position\": [0, 0], \"colour\": 0}]}", "levels",
                    "field 'repelRadius' holds -1, outside 0 to 100"},
        BrokenAsset{"DropFarAway", "DataBase/Levels/L", "{\"drops\": [{\"position\": [0, 3e30], \"colour\": 0}]}",
                    "levels", "field 'drops[0].position' holds 3e+30, outside -1000 to 1000"},
        BrokenAsset{"NoDrops", "DataBase/Levels/L", "{\"drops\": []}", "levels", "field 'drops' holds no drop"},
        BrokenAsset{"HintTemplateMissing", "DataBase/Levels/L", "{\"hint\": \"Prefabs/Hints/Nope\"}", "levels",
                    "field 'hint' names no hint template 'Prefabs/Hints/Nope'"},
        BrokenAsset{"HintWithoutComponent", "Prefabs/Hints/H", "{\"name\": \"HintLevel\"}", "levels",
                    "no HintComponent component"},
        BrokenAsset{"HintMarkerMissing", "Prefabs/Hints/H",
                    "{\"components\": [{\"type\": \"HintComponent\", \"hintInfos\": [{\"posStart\": \"A\", \"posEnd\": "
                    "\"B\"}]}], "
                    "\"children\": [{\"name\": \"A\"}]}",
                    "levels", "field 'components[0].hintInfos[0].posEnd' names no marker object 'B'"},
        BrokenAsset{"PackRepeated", "DataBase/Levels/AllUILevels",
                    "{\"allUILevelsInfos\": [{\"packType\": 1, \"packTitle\": \"A\", \"countStarsForOpen\": 0, "
                    "\"spriteUi\": \"I\"}, "
                    "{\"packType\": 1}]}",
                    "packs", "field 'allUILevelsInfos[1].packType' repeats pack 1"},
        BrokenAsset{"PackTitleMissing", "DataBase/Levels/AllUILevels", "{\"allUILevelsInfos\": [{\"packType\": 0}]}",
                    "packs", "field 'allUILevelsInfos[0].packTitle' is missing"},
        BrokenAsset{"ShapeIdRepeated", "DataBase/AllDropShapeTypes",
                    "{\"allDropShapeInfos\": [{\"Id\": 0, \"objTemplate\": \"T\", \"price\": 0, \"skinUISprite\": "
                    "\"S\"}, {\"Id\": 0}]}",
                    "shapes", "field 'allDropShapeInfos[1].Id' repeats id 0"},
        BrokenAsset{"ShapePriceNegative", "DataBase/AllDropShapeTypes",
                    "{\"allDropShapeInfos\": [{\"Id\": 0, \"objTemplate\": \"T\", \"price\": -1}]}", "shapes",
                    "field 'allDropShapeInfos[0].price' must be 0 or more"},
        BrokenAsset{"GroundsNotAnArray", "DataBase/DataBackgroundTypes", "{\"_dataBackgroundTypes\": {}}", "grounds",
                    "field '_dataBackgroundTypes' must be an array"},
        BrokenAsset{"GroundNotAnObject", "DataBase/DataBackgroundTypes", "{\"_dataBackgroundTypes\": [3]}", "grounds",
                    "'_dataBackgroundTypes[0]' must be a JSON object"}),
    [](const ::testing::TestParamInfo<BrokenAsset>& info) { return std::string(info.param.name); });

TEST_F(LevelAssetsTest, MissingLevelFileIsNamedWithTheCatalogueField) {
  // Only the catalogue is written, so the level it refers to does not exist. The error must name
  // the record's field, which is where the wrong path would be corrected.
  WriteCatalogue(Record(0));
  try {
    AllLevels::Load();
    FAIL() << "no error";
  } catch (const Engine::AssetError& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "AllLevels.json: field 'allLevelsInfos[0].level' names no level asset 'DataBase/Levels/L'"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(LevelAssetsTest, DropTemplateByShapeId) {
  Write("DataBase/AllDropShapeTypes", R"({"allDropShapeInfos": [
      {"Id": 4, "objTemplate": "Prefabs/Drops/Four", "price": 0, "skinUISprite": "S"},
      {"Id": 7, "objTemplate": "Prefabs/Drops/Missing", "price": 10, "skinUISprite": "S"}]})");
  // Only shape 4 gets its template file. The catalogue still loads, so a missing template shows up
  // when it is asked for and not before.
  Write("Prefabs/Drops/Four", R"({"name": "Drop"})");
  auto shapes = AllDropShapeTypes::Load();
  // The argument is an Id, not a position: the list has two entries, with Ids 4 and 7.
  auto drop = shapes->GetDropTemplate(4);
  ASSERT_TRUE(drop);
  EXPECT_EQ(drop->Root()["name"], "Drop");
  // The inner handler checks the text and throws again, so that the outer macro can check the
  // type.
  EXPECT_THROW(
      {
        try {
          shapes->GetDropTemplate(3);
        } catch (const std::exception& e) {
          EXPECT_STREQ(e.what(), "Sequence contains no matching element");
          throw;
        }
      },
      std::invalid_argument);
  // Here the Id is known but its file is missing, which is an asset error and not the invalid
  // argument of an unknown Id.
  EXPECT_THROW(shapes->GetDropTemplate(7), Engine::AssetError);
}

}  // namespace
