// The asset rules on catalogues made in code: each broken rule is one line naming the level
// (or pack) and what is wrong; a sound catalogue has none.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/Catalogues/AllUILevels.h"
#include "game/LevelTools/AssetRules.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Settings.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;
using Enumerators::LevelPackTypes;

namespace {

// Builds a record that passes the level rules, so a test can break one thing and expect only the
// lines for that. Its single drop has colour 1 of set 0, which exists in the colour sets below.
// Each call makes its own level, but copies of a record share it.
AllLevelsInfo Record(int number, LevelPackTypes pack) {
  AllLevelsInfo info;
  info.levelNumber = number;
  info.packType = pack;
  info.level = std::make_shared<Level>();
  info.level->drops.emplace_back(Engine::Vector3{0, 0, 0}, 1, 0);
  info.level->hint.templatePath = "Prefabs/Hints/Level_" + std::to_string(number);
  info.level->hint.steps.push_back({{0, 0, 0}, {1, 0, 0}});
  return info;
}

AllUILevels Packs(std::vector<LevelPackTypes> types) {
  AllUILevels packs;
  for (LevelPackTypes type : types) packs.allUILevelsInfos.push_back({type, "", 0, ""});
  return packs;
}

// Two colour sets: the first with 3 colours, the second with 2.
Settings ColourSets() {
  Settings sets;
  sets.itemsInfos.resize(2);
  sets.itemsInfos[0].itemInfos.resize(3);
  sets.itemsInfos[1].itemInfos.resize(2);
  return sets;
}

// One row of the numbering test: the level numbers in catalogue order and the exact lines expected
// for them.
struct CatalogueCase {
  std::string name;
  std::vector<int> numbers;
  std::vector<std::string> problems;
};

// GoogleTest finds this by its name and argument types and prints the case's name in place of its
// raw bytes.
void PrintTo(const CatalogueCase& c, std::ostream* out) { *out << c.name; }

class CatalogueRules : public ::testing::TestWithParam<CatalogueCase> {};

// Compares whole lists, so the wording, the number and the order of the lines all matter.
TEST_P(CatalogueRules, NameEachBrokenNumberingRule) {
  AllLevels catalogue;
  for (int number : GetParam().numbers) catalogue.allLevelsInfos.push_back(Record(number, LevelPackTypes::FIRST));
  EXPECT_EQ(AssetRules::CheckCatalogue(catalogue, Packs({LevelPackTypes::FIRST})), GetParam().problems);
}

// The valid range follows from the number of records. Three records allow 0 to 2, so {0, 3, 1} has
// 3 outside and 2 missing; order in the list is free, as {2, 0, 1} shows. Lines about listed
// numbers come before those about missing ones. The case names become test names and so must be
// unique, with letters, digits or underscores only.
INSTANTIATE_TEST_SUITE_P(
    Numbering, CatalogueRules,
    ::testing::Values(
        CatalogueCase{"sound", {2, 0, 1}, {}},
        CatalogueCase{"repeated", {0, 1, 1}, {"level 1: listed 2 times", "level 2: missing from the catalogue"}},
        CatalogueCase{"gap", {0, 3, 1}, {"level 3: number outside 0 to 2", "level 2: missing from the catalogue"}},
        CatalogueCase{"negative", {-1, 0}, {"level -1: number outside 0 to 1", "level 1: missing from the catalogue"}}),
    [](const auto& info) { return info.param.name; });

TEST(AssetRulesTest, APackWithoutLevelsIsNamed) {
  AllLevels catalogue;
  catalogue.allLevelsInfos = {Record(0, LevelPackTypes::FIRST), Record(1, LevelPackTypes::THIRD)};
  EXPECT_EQ(AssetRules::CheckCatalogue(catalogue,
                                       Packs({LevelPackTypes::FIRST, LevelPackTypes::SECOND, LevelPackTypes::THIRD})),
            (std::vector<std::string>{"pack SECOND: has no level"}));
}

TEST(AssetRulesTest, ColoursOutsideTheirSetAreNamedByDrop) {
  AllLevelsInfo info = Record(4, LevelPackTypes::FIRST);
  // Drops 0 and 1 both have colour 2: it is the last valid one in set 0, which has three, and one
  // too many in set 1, which has two. Drop 4 is valid too, so it adds no line and shows that
  // checking goes on after a bad drop.
  info.level->drops = {{{0, 0, 0}, 2, 0}, {{1, 0, 0}, 2, 1}, {{2, 0, 0}, 0, 2}, {{3, 0, 0}, -1, 0}, {{4, 0, 0}, 1, 1}};
  EXPECT_EQ(AssetRules::CheckLevel(info, ColourSets()),
            (std::vector<std::string>{"level 4: drop 1 has colour 2, but colour set 1 has 2",
                                      "level 4: drop 2 has colour set 2, but there are 2",
                                      "level 4: drop 3 has colour -1, but colour set 0 has 3"}));
}

TEST(AssetRulesTest, ALevelNeedsAHintWithSteps) {
  AllLevelsInfo info = Record(7, LevelPackTypes::FIRST);
  EXPECT_TRUE(AssetRules::CheckLevel(info, ColourSets()).empty());
  info.level->hint.steps.clear();
  EXPECT_EQ(AssetRules::CheckLevel(info, ColourSets()),
            (std::vector<std::string>{"level 7: hint Prefabs/Hints/Level_7 has no step"}));
  // Dropping the whole hint gives a single line: the missing hint is reported without a second
  // line about its steps.
  info.level->hint = {};
  EXPECT_EQ(AssetRules::CheckLevel(info, ColourSets()), (std::vector<std::string>{"level 7: has no hint"}));
}

}  // namespace
