#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "HeadlessGame.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "player/UserLocalData.h"
#include "player/UserLocalDataFormat.h"
#include "support/ScratchFolder.h"

using namespace Tovik::Pigmora;
using ReliabilityTest::HeadlessGame;
using TestSupport::ReadFile;

namespace {

namespace fs = std::filesystem;

class SaveFileStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::Log::SetEchoToStderr(false);
    _listener = Engine::Log::AddListener([this](Engine::LogLevel level, std::string_view line) {
      if (level == Engine::LogLevel::Error) errors.emplace_back(line);
    });
  }
  void TearDown() override {
    Engine::Log::RemoveListener(_listener);
    Engine::Log::SetEchoToStderr(true);
  }

  static UserLocalData NewPlayer() {
    return UserLocalData(*AllLevels::Load(), *AllDropShapeTypes::Load(), *DataBackgroundTypes::Load());
  }
  // `record` as the game holds it once started: without a language choice, the system's.
  static UserLocalData Started(UserLocalData record) {
    if (record.appLanguage == Enumerators::Language::NONE) record.appLanguage = Enumerators::Language::EN;
    return record;
  }

  // Stores `bytes` as the save file, starts the real game until the save is loaded, and ends
  // the run (which saves). The live record as it was once loaded.
  UserLocalData StartWith(const std::string& bytes) {
    storage.Write("data.dat", bytes);
    HeadlessGame game(storage.Path());
    EXPECT_TRUE(game.StartToTheMainMenu()) << "the game never reached the main menu";
    return game.Record();
  }

  TestSupport::ScratchFolder storage;
  std::vector<std::string> errors;
  const fs::path dataFile = storage / "data.dat";
  const fs::path corruptFile = storage / "data.dat.corrupt";

 private:
  int _listener = 0;
};

// Every parsing case of JSONTestSuite as the save file of a real start: never a crash or a
// hang; a file that is not a usable record is kept byte for byte as "data.dat.corrupt" and the
// player starts anew; a usable one stays in place; and the file the run leaves is a whole
// record that reads back as the record the game had.
TEST_F(SaveFileStartTest, EveryJsonTestSuiteCaseStartsTheGame) {
  const fs::path folder = fs::path(PIGMORA_TESTDATA_DIR) / "JSONTestSuite" / "test_parsing";
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 318u);
  const UserLocalData newPlayer = NewPlayer();

  int kept = 0;
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadFile(file);
    fs::remove(corruptFile);
    errors.clear();
    const auto began = std::chrono::steady_clock::now();
    const UserLocalData live = StartWith(bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10)) << "a start that hangs";

    const bool setAside = fs::exists(corruptFile);
    kept += setAside;
    if (name.rfind("n_", 0) == 0) {
      EXPECT_TRUE(setAside) << "a file that is not JSON was read";
    }
    if (name.rfind("y_", 0) == 0) {
      const auto first = bytes.find_first_not_of(" \t\r\n");
      const bool object = first != std::string::npos && bytes[first] == '{';
      EXPECT_EQ(setAside, !object) << "a JSON object is a record (unknown members ignored); nothing else is";
    }
    if (setAside) {
      EXPECT_EQ(ReadFile(corruptFile), bytes);
      ASSERT_EQ(errors.size(), 1u) << "one error line names the file and the problem";
      EXPECT_EQ(errors[0].rfind("The save file \"" + dataFile.string() + "\" is unreadable: ", 0), 0u) << errors[0];
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{});
    }
    // None of the suite's objects has a member of the record: every start is a new player's.
    EXPECT_EQ(live, Started(newPlayer));
    ASSERT_TRUE(fs::exists(dataFile));
    EXPECT_EQ(UserLocalDataFormat::Read(ReadFile(dataFile), newPlayer), live);
  }
  EXPECT_GT(kept, 188);
}

// A usable record is read by member name: in any order, with members it does not know, and
// with the members it leaves out keeping the new player's values.
TEST_F(SaveFileStartTest, AUsableRecordIsLoadedByMemberName) {
  const UserLocalData newPlayer = NewPlayer();
  UserLocalData progress = newPlayer;
  progress.coins = 120;
  progress.currentLevel = 2;
  progress.isMusicOn = false;
  progress.levelsData[1].isOpen = true;
  progress.levelsData[1].starsCount = 2;
  const std::string written = UserLocalDataFormat::Write(progress);

  struct Case {
    const char* name;
    std::string text;
    UserLocalData want;
  };
  UserLocalData onlyCoins = newPlayer;
  onlyCoins.coins = 7;
  UserLocalData reordered = newPlayer;
  reordered.isMusicOn = false;
  reordered.currentLevel = 1;
  reordered.coins = 55;
  const Case cases[] = {
      {"as the game writes it", written, progress},
      {"one member", R"({"coins":7})", onlyCoins},
      {"members out of order, unknown ones and a null array",
       R"({"future":{"a":[1,2]},"isMusicOn":false,"shopSkinData":null,"currentLevel":1,"coins":55,"x":"y"})",
       reordered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(corruptFile);
    EXPECT_EQ(StartWith(c.text), Started(c.want));
    EXPECT_FALSE(fs::exists(corruptFile));
    EXPECT_EQ(UserLocalDataFormat::Read(ReadFile(dataFile), newPlayer), Started(c.want));
  }
}

}  // namespace
