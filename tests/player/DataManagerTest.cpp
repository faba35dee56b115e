/*
 * The tests write a save file by hand, run StartLoadCache and then compare the live record, the
 * bytes on disk, the journal of service calls and the log. Changes go through Profile(), whose
 * setters write the record back to the same file, so one test often covers loading, changing and
 * saving. Order matters: until a stored file has been loaded, a save must not replace it. The
 * failure cases share one rule, that stored bytes are either left in place or set aside under a
 * new name, and that the game still starts.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderLock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "player/UserDataFile.h"
#include "player/UserLocalDataFormat.h"
#include "PlayerTestSupport.h"

using namespace Tovik::Pigmora;
using TestSupport::ReadFile;

namespace {

using Pack = Enumerators::LevelPackTypes;

class DataManagerTest : public PlayerTests::ServicesTest {
 protected:
  // Replaces the whole file with exactly these bytes. The temporary stream closes at the end of
  // the statement, so the text is on disk before the next call reads it.
  void Store(const std::string& text) { std::ofstream(DataFile(), std::ios::binary) << text; }
  std::string NewPlayerText() { return UserLocalDataFormat::Write(UserLocalData()); }
};

TEST_F(DataManagerTest, FirstStartKeepsTheNewPlayerAndWritesNothingUntilAChange) {
  Data().StartLoadCache();
  EXPECT_EQ(Record(), UserLocalData());
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  // The language is applied to the loaded record, then the menu is entered.
  EXPECT_EQ(journal, (PlayerTests::Journal{"ApplyLocalization", "ChangeAppState MAIN_MENU"}));
  Profile().SetCoins(10);
  // The comma in the searched text ends the number, so 100 could not pass for 10.
  EXPECT_NE(ReadFile(DataFile()).find(R"("coins":10,)"), std::string::npos);
}

TEST_F(DataManagerTest, DisposeWritesTheNewPlayerRecord) {
  Data().StartLoadCache();
  // No setter has run, so this write comes from Dispose alone.
  GameClient::Instance().Dispose();
  EXPECT_EQ(ReadFile(DataFile()), NewPlayerText());
}

TEST_F(DataManagerTest, ASaveBeforeTheStoredFileWasLoadedLeavesIt) {
  Store(R"({"coins":120})");
  Profile().SetCoins(5);  // the live record is still the new player's
  EXPECT_EQ(ReadFile(DataFile()), R"({"coins":120})");
  EXPECT_TRUE(Logged("has not been loaded yet"));
  // Loading replaces the live record, so the 5 set earlier is dropped, and from here on saves
  // reach the file.
  Data().StartLoadCache();
  EXPECT_EQ(Profile().Coins(), 120);
  Profile().SetCoins(121);
  EXPECT_NE(ReadFile(DataFile()).find(R"("coins":121,)"), std::string::npos);
}

// The counterpart of the test above: with no file on disk there is nothing to lose, so a save
// before loading goes through.
TEST_F(DataManagerTest, BeforeLoadingWithNoStoredFileChangesAreSaved) {
  Profile().SetCoins(5);
  EXPECT_NE(ReadFile(DataFile()).find(R"("coins":5,)"), std::string::npos);
}

TEST_F(DataManagerTest, LoadsStoredMembersAndKeepsNewPlayerValuesForMissingOnes) {
  Store(R"({"coins":120,"isVibrateOn":false,"appLanguage":2})");
  Data().StartLoadCache();
  EXPECT_EQ(Record().coins, 120);
  // The stored text has no such member, so the 2 comes from the new player's record.
  EXPECT_EQ(Record().extraHintCount, 2);
  EXPECT_FALSE(Record().isVibrateOn);
  EXPECT_EQ(Record().appLanguage, Enumerators::Language::EN);
  EXPECT_EQ(Profile().Coins(), 120);  // the profile reaches the loaded record
}

TEST_F(DataManagerTest, StoredLevelsOfAnotherPackTakeTheCataloguesPackAndKeepTheirStars) {
  // Saved when level 2 was in the first pack, and with a level 7 the catalogue no longer has.
  Store(R"({"levelsData":[{"levelNum":0,"starsCount":3,"isOpen":true,"packType":0},)"
        R"({"levelNum":1,"starsCount":1,"isOpen":true,"packType":0},)"
        R"({"levelNum":2,"starsCount":2,"isOpen":true,"packType":0},)"
        R"({"levelNum":7,"starsCount":1,"isOpen":true,"packType":1}]})");
  Data().StartLoadCache();
  // Level 2 was stored with pack 0 and comes out as THIRD with its two stars intact. Level 7 has
  // no catalogue entry to correct it, so it stays, with the pack it was stored with.
  EXPECT_EQ(Record().levelsData,
            (std::vector<LevelData>{LevelData(0, 3, Pack::FIRST, true), LevelData(1, 1, Pack::FIRST, true),
                                    LevelData(2, 2, Pack::THIRD, true), LevelData(7, 1, Pack::SECOND, true)}));
  // Only level 2 counts: levels 0 and 1 agree with the catalogue, and level 7 has nothing to be
  // compared with.
  EXPECT_TRUE(Logged("held another pack for 1 levels than the level catalogue"));
  EXPECT_EQ(Profile().GetAllStarsForCurrentPack(Pack::THIRD), 2);
  EXPECT_FALSE(Profile().IsNextLevelIsInSamePack(1, 2));
}

TEST_F(DataManagerTest, AStarterCataloguePlayersProgressCarriesIntoTheShippedCatalogue) {
  // A save of the twelve-level starter catalogue (levels 6 to 11 in the second pack), read with
  // the shipped hundred-level catalogue, where levels 0 to 9 make the first pack.
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  // Cleared after the root changes and before the load, so that the catalogue is read from the new
  // root and not from resources already in memory.
  Engine::Resources::ClearCache();
  std::string levels;
  // Levels 0 to 6 get two stars, levels 0 to 7 are open, and levels 6 to 11 carry pack 1.
  for (int n = 0; n < 12; ++n)
    levels += std::string(n ? "," : "") + R"({"levelNum":)" + std::to_string(n) + R"(,"starsCount":)" +
              (n < 7 ? "2" : "0") + R"(,"isOpen":)" + (n < 8 ? "true" : "false") + R"(,"packType":)" +
              (n < 6 ? "0" : "1") + "}";
  Store(R"({"currentLevel":7,"lastLevel":7,"levelsData":[)" + levels + "]}");
  Data().StartLoadCache();
  const auto& data = Record().levelsData;
  ASSERT_EQ(data.size(), 100u);
  for (int n = 0; n < 100; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(data[n].levelNum, n);
    // Ten levels to a pack: level 6 was stored in pack 1 and must now be in 6 / 10 = 0, while
    // level 10 stays in pack 1.
    EXPECT_EQ(data[n].packType, static_cast<Pack>(n / 10));
    EXPECT_EQ(data[n].starsCount, n < 7 ? 2 : 0);
    EXPECT_EQ(data[n].isOpen, n < 8);
  }
  EXPECT_EQ(Record().currentLevel, 7);
  // Seven levels with two stars each; the 88 levels added by the larger catalogue bring none.
  EXPECT_EQ(Profile().GetAllStars(), 14);
  // Winning level 8 opens level 9 of the same pack, as for any player of the new catalogue.
  EXPECT_TRUE(Profile().IsNextLevelIsInSamePack(8, 9));
  Profile().SaveLevelOpen(9, true);
  EXPECT_TRUE(Profile().IsLevelOpen(9));
}

TEST_F(DataManagerTest, ShorterStoredArraysKeepTheirEntriesAndGainTheCataloguesNewOnes) {
  // Saved when the catalogue had levels 1 and 0 (in that order), shape 5 and ground 2.
  Store(R"({"levelsData":[{"levelNum":1,"starsCount":3,"isOpen":true,"packType":0},)"
        R"({"levelNum":0,"starsCount":2,"isOpen":true,"packType":0}],)"
        R"("shopSkinData":[{"Id":5,"isBought":true}],"currentActiveSkin":5,)"
        R"("shopGroundData":[{"Id":2,"isBought":true},{"Id":0,"isBought":true}]})");
  Data().StartLoadCache();
  // Stored entries keep their own order, 1 before 0, and the missing level 2 is appended closed
  // and without stars. Code that reads this list must therefore not take an index for a level
  // number.
  EXPECT_EQ(Record().levelsData,
            (std::vector<LevelData>{LevelData(1, 3, Pack::FIRST, true), LevelData(0, 2, Pack::FIRST, true),
                                    LevelData(2, 0, Pack::THIRD, false)}));
  EXPECT_EQ(Record().shopSkinData, (std::vector<ShopSkinData>{{5, true}, {0, false}}));
  EXPECT_EQ(Record().shopGroundData, (std::vector<ShopGroundData>{{2, true}, {0, true}, {1, false}}));
  EXPECT_EQ(Record().currentActiveSkin, 5);
  // One of each kind was added: level 2, shape 0 and background 1.
  EXPECT_TRUE(Logged("had no entry for 3 levels, drop shapes or backgrounds"));
  EXPECT_EQ(Profile().GetAllStars(), 5);
}

TEST_F(DataManagerTest, TwoSavesWithoutAChangeWriteIdenticalBytes) {
  Store(R"({"coins":7,"levelsData":[{"levelNum":2,"starsCount":1,"isOpen":true,"packType":2}]})");
  Data().StartLoadCache();
  Data().SaveAllCache();
  const std::string first = ReadFile(DataFile());
  Data().SaveAllCache();
  EXPECT_EQ(ReadFile(DataFile()), first);
  // The loaded order is also the written order: stored level 2 stays in front and the added level
  // 0 follows it.
  EXPECT_NE(first.find(R"({"levelNum":2,"starsCount":1,"isOpen":true,"packType":2},{"levelNum":0,)"),
            std::string::npos);
}

// A file system whose rename fails: the new text never reaches the file.
class FailingRename : public Engine::FileSystem {
 public:
  // Fails the way the system call does, with -1 and errno set, so the caller sees an ordinary
  // input/output error.
  int Rename(const std::filesystem::path&, const std::filesystem::path&) override {
    errno = EIO;
    return -1;
  }
};

TEST_F(DataManagerTest, AFailedWriteIsLoggedAndLeavesThePreviousFile) {
  Store(R"({"coins":5})");
  Data().StartLoadCache();
  FailingRename failing;
  // The storage code is handed a pointer to a local object, so it has to be reset before this test
  // returns.
  Engine::Storage::SetFileSystemForTesting(&failing);
  Profile().SetCoins(99);  // the game goes on
  Engine::Storage::SetFileSystemForTesting(nullptr);
  EXPECT_EQ(ReadFile(DataFile()), R"({"coins":5})");
  // A failed save does not roll the change back: memory holds 99 while the file still holds 5.
  EXPECT_EQ(Profile().Coins(), 99);
  EXPECT_TRUE(Logged("Could not save the player record"));
  EXPECT_TRUE(Logged("the previous file is unchanged"));
  // The next save that can be made writes the record.
  Profile().SetCoins(100);
  EXPECT_NE(ReadFile(DataFile()).find(R"("coins":100,)"), std::string::npos);
}

TEST_F(DataManagerTest, ASaveFolderRemovedWhileTheGameRunsIsMadeAgain) {
  Store(R"({"coins":5})");
  Data().StartLoadCache();
  // This takes the lock file away together with the save, which is why both are looked for after
  // the next save.
  std::filesystem::remove_all(DataFile().parent_path());
  Profile().SetCoins(6);
  EXPECT_TRUE(Logged("was gone; made it again"));
  EXPECT_NE(ReadFile(DataFile()).find(R"("coins":6,)"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(DataFile().parent_path() / Engine::FolderLock::kFileName));
}

// With no file there before, the log must not promise that a previous one survived.
TEST_F(DataManagerTest, AFailedFirstWriteDoesNotClaimAPreviousFile) {
  Data().StartLoadCache();
  FailingRename failing;
  Engine::Storage::SetFileSystemForTesting(&failing);
  Profile().SetCoins(99);
  Engine::Storage::SetFileSystemForTesting(nullptr);
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  EXPECT_TRUE(Logged("there is no saved record yet"));
  EXPECT_FALSE(Logged("the previous file is unchanged"));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The text is a std::string because it can contain zero bytes.
struct BadFile {
  const char* name;
  std::string text;
};

class BadFileTest : public DataManagerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsKeptAsCorruptAndTheGameStartsAsANewPlayer) {
  const std::string bad = GetParam().text;
  // Occupies the first name for a set-aside copy, which forces the bad file to the next one,
  // ending in ".corrupt.1".
  std::ofstream(CorruptFile(), std::ios::binary) << "an older bad file";
  const std::filesystem::path copy = DataFile().string() + ".corrupt.1";
  Store(bad);
  Data().StartLoadCache();
  EXPECT_EQ(Record(), UserLocalData());
  EXPECT_EQ(journal, (PlayerTests::Journal{"ApplyLocalization", "ChangeAppState MAIN_MENU"}));
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  EXPECT_EQ(ReadFile(copy), bad);
  EXPECT_EQ(ReadFile(CorruptFile()), "an older bad file");  // never replaced
  EXPECT_TRUE(Logged("is unreadable"));
  EXPECT_TRUE(Logged("kept it as \"" + copy.string() + "\" and started from a new player record"));
  // The first change writes a fresh file and leaves the copies alone.
  Profile().SetCoins(1);
  // Parsing the file shows that a complete record was written, not just a fragment that mentions
  // the coins.
  EXPECT_EQ(UserLocalDataFormat::Read(ReadFile(DataFile()), UserLocalData()).coins, 1);
  EXPECT_EQ(ReadFile(copy), bad);
}

// Well formed up to the cut inside a member name. The currentLevel of 3 before the cut must not
// leak into the record, which has to equal a new player's.
const std::string TRUNCATED = R"({"appLanguage":0,"currentLevel":3,"levelsData":[{"levelNum":0,"star)";

// Garbage needs its explicit length of 14: it starts with a zero byte, and without the length the
// string would end there and repeat the Empty case. NotAnObject is valid JSON, but an array cannot
// be a record.
INSTANTIATE_TEST_SUITE_P(Cases, BadFileTest,
                         ::testing::Values(BadFile{"Garbage", std::string("\0\x13\xff\xfe garbage \x01", 14)},
                                           BadFile{"TruncatedJson", TRUNCATED}, BadFile{"Empty", ""},
                                           BadFile{"NotAnObject", R"([{"coins":3}])"}),
                         [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

// Members of a later version's record that this one cannot read: each is named in the log and
// falls back alone; the file stays where it is and the rest of the progress is the player's.
TEST_F(DataManagerTest, MembersThatDoNotFitFallBackAloneAndTheFileIsNotSetAside) {
  Store(R"({"coins":3,"appLanguage":4,"tutorialBaseFinished":"yes","levelsData":[)"
        R"({"levelNum":0,"starsCount":3,"isOpen":true,"packType":0},)"
        R"({"levelNum":1,"starsCount":2.5,"isOpen":true,"packType":0},)"
        R"({"levelNum":2,"starsCount":2,"isOpen":true,"packType":10}]})");
  Data().StartLoadCache();
  EXPECT_EQ(Record().coins, 3);
  EXPECT_FALSE(Record().tutorialBaseFinished);
  // Only the bad member is lost: level 1 keeps its open flag while its 2.5 stars become 0, and
  // level 2 keeps its stars while pack 10 gives way to THIRD, its pack in the catalogue.
  EXPECT_EQ(Record().levelsData,
            (std::vector<LevelData>{LevelData(0, 3, Pack::FIRST, true), LevelData(1, 0, Pack::FIRST, true),
                                    LevelData(2, 2, Pack::THIRD, true)}));
  EXPECT_TRUE(Logged("member 'appLanguage' holds 4"));
  EXPECT_TRUE(Logged("member 'tutorialBaseFinished' must be true or false"));
  EXPECT_TRUE(Logged("member 'levelsData[1].starsCount' holds 2.5"));
  EXPECT_TRUE(Logged("member 'levelsData[2].packType' holds 10"));
  EXPECT_FALSE(std::filesystem::exists(CorruptFile()));
}

// Each unreadable start makes one more copy under the next free name; a copy is never
// replaced, and only the newest few are kept.
TEST_F(DataManagerTest, SetAsideCopiesAreNeverOverwrittenAndTheNewestAreKept) {
  // Two more than are kept, so exactly the copies numbered 0 and 1 have to disappear.
  const int starts = UserDataFile::KEPT_CORRUPT_COPIES + 2;
  for (int i = 0; i < starts; ++i) {
    // Each pass acts as a separate start of the game. The object claims the file before loading
    // and is destroyed at the end of the pass, before the next one claims the same path.
    UserDataFile file(DataFile());
    ASSERT_TRUE(file.Claim());
    Store("bad " + std::to_string(i));
    EXPECT_FALSE(file.Load(UserLocalData()));
  }
  for (int i = 0; i < starts; ++i) {
    // Copy i must still hold the text of start i, so numbers keep rising and a name freed by a
    // deleted copy is not used again.
    const std::filesystem::path copy = UserDataFile(DataFile()).CorruptPath(i);
    if (i < starts - UserDataFile::KEPT_CORRUPT_COPIES)
      EXPECT_FALSE(std::filesystem::exists(copy)) << copy;
    else
      EXPECT_EQ(ReadFile(copy), "bad " + std::to_string(i)) << copy;
  }
}

TEST_F(DataManagerTest, AFiftyMegabyteFileIsKeptWithoutBeingRead) {
  {
    // The inner block closes the stream, so everything is flushed before the size is taken.
    std::ofstream out(DataFile(), std::ios::binary);
    const std::string block(1 << 20, ' ');
    // The result is a well-formed object with coins of 1, so its size alone is the reason for
    // setting it aside.
    out << "{\"coins\":1,\"x\":\"";
    for (int i = 0; i < 50; ++i) out << block;
    out << "\"}";
  }
  // Taken before loading, because the file has left this path afterwards.
  const auto size = std::filesystem::file_size(DataFile());
  Data().StartLoadCache();
  EXPECT_EQ(Record(), UserLocalData());
  EXPECT_FALSE(std::filesystem::exists(DataFile()));
  EXPECT_EQ(std::filesystem::file_size(CorruptFile()), size);
  EXPECT_TRUE(Logged("more than a player record can"));
}

TEST_F(DataManagerTest, ABadFileThatCannotBeKeptIsNeverSavedOver) {
  // A folder where the file should be: it can be neither linked nor copied aside.
  std::filesystem::create_directories(DataFile());
  std::ofstream(DataFile() / "inside", std::ios::binary) << "kept";
  Data().StartLoadCache();
  EXPECT_EQ(Record(), UserLocalData());
  EXPECT_TRUE(Logged("could not be kept"));
  // Both ways to save are tried, a setter and then Dispose, and neither may disturb what could not
  // be set aside.
  Profile().SetCoins(3);
  GameClient::Instance().Dispose();
  EXPECT_EQ(ReadFile(DataFile() / "inside"), "kept");
  EXPECT_TRUE(Logged("Not saving"));
}

TEST_F(DataManagerTest, GetSpriteFromTextureCoversTheWholeTextureAroundItsCentre) {
  const std::vector<std::uint8_t> pixels(4 * 2 * 4, 255);
  auto texture = Engine::Texture::FromPixels(4, 2, pixels.data());
  auto sprite = Data().GetSpriteFromTexture(texture);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->texture, texture);
  EXPECT_EQ(sprite->rect.x, 0);
  EXPECT_EQ(sprite->rect.y, 0);
  EXPECT_EQ(sprite->rect.width, 4);
  EXPECT_EQ(sprite->rect.height, 2);
  // The pivot is a fraction of the rectangle, not pixels: for 4 by 2 it lies at (2, 1).
  EXPECT_EQ(sprite->pivot, (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(sprite->pixelsPerUnit, 100.f);
  EXPECT_THROW(Data().GetSpriteFromTexture(nullptr), std::invalid_argument);
}

TEST_F(DataManagerTest, TheLiveRecordIsNeverEmpty) {
  EXPECT_THROW(Data().SetCachedUserLocalData(nullptr), std::invalid_argument);
  auto replacement = std::make_shared<UserLocalData>();
  replacement->coins = 44;
  Data().SetCachedUserLocalData(replacement);
  // The profile follows the replacement without being told, and the refused null beforehand did no
  // harm.
  EXPECT_EQ(Profile().Coins(), 44);
}

}  // namespace
