/*
 * Checks the conversion of a player record to JSON text and back. Most tests read a text over a
 * new player's record and compare the members; the writing tests compare text, with
 * NEW_PLAYER_TEXT as the reference and, cut short or extended, as bad input. Failures come in two
 * grades, each with its own table of cases: a text that is not a JSON object throws, while a
 * single member that does not fit falls back and leaves a note. A default-built record takes its
 * levels and shop lists from the small catalogue, so the catalogue must exist first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/UserLocalData.h"
#include "player/UserLocalDataFormat.h"
#include "support/SmallCatalogue.h"

using namespace Tovik::Pigmora;

namespace {

using Pack = Enumerators::LevelPackTypes;

// The catalogue is a member, so it is in place before a test body builds its first UserLocalData.
class UserLocalDataFormatTest : public ::testing::Test {
 protected:
  TestSupport::SmallCatalogue catalogue;
  // Reads over a fresh new player's record and asks for no notes; tests that need the notes call
  // UserLocalDataFormat::Read themselves.
  UserLocalData Read(const std::string& text) { return UserLocalDataFormat::Read(text, UserLocalData()); }
};

// The whole file of a new player of the small catalogue: the members in declaration order,
// no spaces, enumerations as numbers, levels ordered by number.
const std::string NEW_PLAYER_TEXT =
    R"({"appLanguage":0,"currentLevel":0,"lastLevel":0,"lastLevelWhenFinishedAll":0,)"
    R"("isSoundsOn":true,"isMusicOn":true,"isVibrateOn":true,"coins":0,"extraHintCount":2,"extraMovesCount":2,)"
    R"("tutorialBaseFinished":false,"tutorialExtraMovesFinished":false,)"
    R"("levelsData":[{"levelNum":0,"starsCount":0,"isOpen":true,"packType":0},)"
    R"({"levelNum":1,"starsCount":0,"isOpen":false,"packType":0},)"
    R"({"levelNum":2,"starsCount":0,"isOpen":false,"packType":2}],)"
    R"("currentActiveSkin":0,"shopSkinData":[{"Id":0,"isBought":true},{"Id":5,"isBought":false}],)"
    R"("currentActiveGround":0,"shopGroundData":[{"Id":0,"isBought":true},{"Id":1,"isBought":false},)"
    R"({"Id":2,"isBought":false}],"isColourSymbolsOn":false})";

TEST_F(UserLocalDataFormatTest, NewPlayerRecord) {
  const UserLocalData r;
  EXPECT_EQ(r.appLanguage, Enumerators::Language::NONE);
  EXPECT_EQ(r.coins, 0);
  EXPECT_EQ(r.extraHintCount, 2);
  EXPECT_EQ(r.extraMovesCount, 2);
  EXPECT_TRUE(r.isSoundsOn && r.isMusicOn && r.isVibrateOn);
  EXPECT_FALSE(r.tutorialBaseFinished || r.tutorialExtraMovesFinished);
  EXPECT_EQ(r.currentLevel, 0);
  EXPECT_EQ(r.lastLevel, 0);
  EXPECT_EQ(r.lastLevelWhenFinishedAll, 0);
  // Ordered by level number although the catalogue lists 2, 0, 1; only the lowest is open.
  ASSERT_EQ(r.levelsData.size(), 3u);
  // The arguments are level number, stars, pack and open flag, which is not the order in the file,
  // where isOpen comes before packType.
  EXPECT_EQ(r.levelsData[0], LevelData(0, 0, Pack::FIRST, true));
  EXPECT_EQ(r.levelsData[1], LevelData(1, 0, Pack::FIRST, false));
  EXPECT_EQ(r.levelsData[2], LevelData(2, 0, Pack::THIRD, false));
  // The first shape and background of each catalogue are owned.
  EXPECT_EQ(r.shopSkinData, (std::vector<ShopSkinData>{{0, true}, {5, false}}));
  EXPECT_EQ(r.shopGroundData, (std::vector<ShopGroundData>{{0, true}, {1, false}, {2, false}}));
  EXPECT_EQ(r.currentActiveSkin, 0);
  EXPECT_EQ(r.currentActiveGround, 0);
}

// An exact comparison, so a reordered, renamed or added member fails here even when reading would
// still work.
TEST_F(UserLocalDataFormatTest, WritesTheExactTextOfTheFile) {
  EXPECT_EQ(UserLocalDataFormat::Write(UserLocalData()), NEW_PLAYER_TEXT);
}

// The numbers are part of the stored format: UK is 3 and THIRD is 2. Renumbering either
// enumeration would change the meaning of records already saved.
TEST_F(UserLocalDataFormatTest, EnumerationsAreWrittenAsNumbers) {
  UserLocalData r;
  r.appLanguage = Enumerators::Language::UK;
  r.levelsData = {LevelData(7, 3, Pack::THIRD, true)};
  const std::string text = UserLocalDataFormat::Write(r);
  EXPECT_NE(text.find(R"("appLanguage":3,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("levelsData":[{"levelNum":7,"starsCount":3,"isOpen":true,"packType":2}])"), std::string::npos)
      << text;
  EXPECT_EQ(Read(text).levelsData[0].packType, Pack::THIRD);
}

TEST_F(UserLocalDataFormatTest, MissingMembersKeepNewPlayerValuesAndUnknownOnesAreIgnored) {
  // A value nested 100000 deep sits under an unknown member. A reader that used a call per bracket
  // could run out of stack just skipping it.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The text starts with a UTF-8 byte order mark, which must not count as bad JSON. The members on
  // both sides of the unknown one must load, so skipping it has to end at exactly the right
  // bracket.
  const UserLocalData r = Read(
      "\xEF\xBB\xBF"
      R"({"coins":120,"future":{"a":)" +
      deep + R"(},"isMusicOn":false})");
  EXPECT_EQ(r.coins, 120);
  EXPECT_EQ(r.extraHintCount, 2);
  EXPECT_FALSE(r.isMusicOn);
  EXPECT_EQ(r.levelsData, UserLocalData().levelsData);
}

TEST_F(UserLocalDataFormatTest, AFileFromBeforeTheColourSymbolsLoadsWithThemOff) {
  std::string older = NEW_PLAYER_TEXT;
  // The comma is cut together with the member, so what remains is valid JSON.
  older.replace(older.find(R"(,"isColourSymbolsOn":false)"), std::string(R"(,"isColourSymbolsOn":false)").size(), "");
  UserLocalData expected;
  expected.coins = 75;
  // The 9 is the length of "coins":0 with its quotes. The changed coin count shows that the text
  // was really read and not replaced by a new player's record.
  older.replace(older.find(R"("coins":0)"), 9, R"("coins":75)");
  EXPECT_EQ(Read(older), expected);
  EXPECT_TRUE(Read(R"({"isColourSymbolsOn":true})").isColourSymbolsOn);
  EXPECT_FALSE(Read(R"({"isColourSymbolsOn":1})").isColourSymbolsOn) << "a member that does not fit reads as absent";
}

TEST_F(UserLocalDataFormatTest, StoredArraysReplaceTheNewPlayerArraysWholesale) {
  // The text holds level 1 alone while the new player has levels 0, 1 and 2. The result has one
  // level, so stored levels are not merged with the catalogue's by number. The unknown member
  // inside the element is ignored as it is at the top.
  const UserLocalData r = Read(R"({"levelsData":[{"levelNum":1,"starsCount":2,"isOpen":true,"packType":0,"extra":1}],)"
                               R"("shopSkinData":[],"shopGroundData":null})");
  EXPECT_EQ(r.levelsData, (std::vector<LevelData>{LevelData(1, 2, Pack::FIRST, true)}));
  EXPECT_TRUE(r.shopSkinData.empty());
  // null stands for an absent array: the new player's stays.
  EXPECT_EQ(r.shopGroundData, UserLocalData().shopGroundData);
  // Members missing from an element take the element's defaults.
  EXPECT_EQ(Read(R"({"levelsData":[{"levelNum":4}]})").levelsData[0], LevelData(4, 0, Pack::FIRST, false));
}

// Uses values a normal game would hardly produce: a negative level, both ends of the int range and
// a level the catalogue does not have. They must come back as written, neither clamped nor
// dropped.
TEST_F(UserLocalDataFormatTest, ReadingWhatWasWrittenGivesTheSameRecordAndBytes) {
  UserLocalData r;
  r.appLanguage = Enumerators::Language::DE;
  r.currentLevel = 2;
  r.lastLevel = -5;
  r.coins = 2147483647;
  // Written as a subtraction because 2147483648 does not fit an int, so the lowest int cannot be
  // spelled as a negated int literal.
  r.extraMovesCount = -2147483647 - 1;
  r.tutorialBaseFinished = true;
  r.levelsData.push_back(LevelData(9, 1, Pack::TEN, true));
  r.shopSkinData[1].isBought = true;
  r.currentActiveGround = 2;
  r.isColourSymbolsOn = true;
  const std::string text = UserLocalDataFormat::Write(r);
  const UserLocalData back = Read(text);
  EXPECT_EQ(back, r);
  // Writing again also catches a difference that the record's equality might pass over.
  EXPECT_EQ(UserLocalDataFormat::Write(back), text);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores. The expected text is a fragment of the error message.
struct Unreadable {
  const char* name;
  std::string text;
  const char* expect;
};

class UnreadableTextTest : public UserLocalDataFormatTest, public ::testing::WithParamInterface<Unreadable> {};

// FAIL leaves the test when Read returns normally. An exception of another type is not caught
// here, so GoogleTest reports it as a failure too.
TEST_P(UnreadableTextTest, IsRefusedWithTheReason) {
  try {
    Read(GetParam().text);
    FAIL() << "read";
  } catch (const UserLocalDataFormatError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().expect), std::string::npos) << e.what();
  }
}

// The nested arrays are well-formed JSON, so they must be refused for not being an object and not
// as a syntax error, which also means the parser has to get through all 100000 levels.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableTextTest,
    ::testing::Values(
        Unreadable{"Empty", "", "not valid JSON"}, Unreadable{"Garbage", "\x89PNG\r\n\x1a\n\x00\x01", "not valid JSON"},
        Unreadable{"Truncated", NEW_PLAYER_TEXT.substr(0, NEW_PLAYER_TEXT.size() / 2), "not valid JSON"},
        Unreadable{"TrailingText", NEW_PLAYER_TEXT + "x", "not valid JSON"},
        Unreadable{"Array", "[1,2]", "not a JSON object"}, Unreadable{"Null", "null", "not a JSON object"},
        Unreadable{"NestedArrays", std::string(100000, '[') + std::string(100000, ']'), "not a JSON object"}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

// A member this version cannot read, as a later version or another tool may write it. It is
// named in one note and keeps the value it would have had without it; the members around it
// (the coins and the level after it) still load.
struct Unfit {
  const char* name;
  std::string member;  // the text of one member, or of one level element
  const char* expect;
};

class UnfitMemberTest : public UserLocalDataFormatTest, public ::testing::WithParamInterface<Unfit> {};

// Checks the note and the neighbouring members. The value the unfit member itself ends up with is
// not compared here; ALaterVersionsRecordKeepsEverythingItCanRead does that for three kinds.
TEST_P(UnfitMemberTest, FallsBackAloneAndIsNamed) {
  // The unfit member stands between two good ones whose values, 7 and 120, differ from the new
  // player's 2 and 0. Dropping the whole record, or stopping at the bad member, would therefore
  // show.
  const std::string text = R"({"extraHintCount":7,)" + GetParam().member + R"(,"coins":120})";
  std::vector<std::string> unfit;
  const UserLocalData r = UserLocalDataFormat::Read(text, UserLocalData(), &unfit);
  // Exactly one note: the unfit member is not reported twice and the good ones are not reported.
  ASSERT_EQ(unfit.size(), 1u) << text;
  EXPECT_NE(unfit[0].find(GetParam().expect), std::string::npos) << unfit[0];
  EXPECT_EQ(r.extraHintCount, 7);
  EXPECT_EQ(r.coins, 120);
}

// The two out-of-range numbers lie one step outside the int limits. Notes give the path to a
// nested member with indexes from zero, so levelsData[1].starsCount is in the second element, and
// the valid first element adds no note.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnfitMemberTest,
    ::testing::Values(
        Unfit{"CoinsAsText", R"("extraMovesCount":"120")", "member 'extraMovesCount' must be a whole number"},
        Unfit{"MovesFraction", R"("extraMovesCount":1.5)", "member 'extraMovesCount' holds 1.5, which is not a whole"},
        Unfit{"MovesTooBig", R"("extraMovesCount":2147483648)", "member 'extraMovesCount' is out of range"},
        Unfit{"MovesTooSmall", R"("extraMovesCount":-2147483649)", "member 'extraMovesCount' is out of range"},
        Unfit{"SoundAsNumber", R"("isSoundsOn":1)", "member 'isSoundsOn' must be true or false"},
        Unfit{"LanguageUnknown", R"("appLanguage":4)", "member 'appLanguage' holds 4"},
        Unfit{"LevelsAsText", R"("levelsData":"[]")", "member 'levelsData' must be an array"},
        Unfit{"LevelNotObject", R"("levelsData":[3])", "member 'levelsData[0]' must be an object"},
        Unfit{"StarsAsBool", R"("levelsData":[{"levelNum":0},{"starsCount":true}])",
              "member 'levelsData[1].starsCount' must be a whole number"},
        Unfit{"PackUnknown", R"("levelsData":[{"packType":10}])", "member 'levelsData[0].packType' holds 10"},
        Unfit{"SkinIdAsText", R"("shopSkinData":[{"Id":"0"}])", "member 'shopSkinData[0].Id' must be a whole number"},
        Unfit{"GroundBoughtNull", R"("shopGroundData":[{"isBought":null}])",
              "member 'shopGroundData[0].isBought' must be true or false"}),
    [](const ::testing::TestParamInfo<Unfit>& info) { return std::string(info.param.name); });

// A later version's record: a pack beyond this catalogue, a language this version lacks and a
// star count written as a fraction. Each of those members alone takes the new player's value;
// every other level and member is as stored, and a whole number written as 3.0 is 3.
TEST_F(UserLocalDataFormatTest, ALaterVersionsRecordKeepsEverythingItCanRead) {
  const UserLocalData r =
      Read(R"({"appLanguage":9,"currentLevel":2,"lastLevel":2,"coins":350,"tutorialBaseFinished":true,)"
           R"("levelsData":[{"levelNum":0,"starsCount":3.0,"isOpen":true,"packType":0},)"
           R"({"levelNum":1,"starsCount":2.5,"isOpen":true,"packType":0},)"
           R"({"levelNum":2,"starsCount":1,"isOpen":true,"packType":10}],)"
           R"("shopSkinData":[{"Id":0,"isBought":true},{"Id":5,"isBought":true}]})");
  EXPECT_EQ(r.appLanguage, Enumerators::Language::NONE);
  EXPECT_EQ(r.currentLevel, 2);
  EXPECT_EQ(r.coins, 350);
  EXPECT_TRUE(r.tutorialBaseFinished);
  // Level 1 loses just its 2.5 stars and gets 0. Level 2 gets pack FIRST, the default of a level
  // element, although the catalogue puts that level in THIRD: fallbacks inside an array do not
  // look up the matching new player's level.
  EXPECT_EQ(r.levelsData,
            (std::vector<LevelData>{LevelData(0, 3, Pack::FIRST, true), LevelData(1, 0, Pack::FIRST, true),
                                    LevelData(2, 1, Pack::FIRST, true)}));
  EXPECT_EQ(r.shopSkinData, (std::vector<ShopSkinData>{{0, true}, {5, true}}));
}

}  // namespace
