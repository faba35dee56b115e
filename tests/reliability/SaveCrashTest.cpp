#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "app/pigmora-savetorture/TortureRecord.h"
#include "engine/scene/Resources.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "player/UserLocalDataFormat.h"
#include "support/ScratchFolder.h"

using namespace Tovik::Pigmora;
using ReliabilityTest::ChildProcess;

namespace {

namespace fs = std::filesystem;

int Number(const std::string& line, const std::string& word) {
  if (line.rfind(word + " ", 0) != 0) throw std::runtime_error("unexpected output '" + line + "'");
  return std::stoi(line.substr(word.size() + 1));
}

// Temporary files of the atomic replace in the save folder.
int Temporaries(const fs::path& folder) {
  int count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().rfind(".data.dat.tmp-", 0) == 0) ++count;
  return count;
}

// A program that saves the record through the game's data service over and over is killed
// with SIGKILL at a random moment, 200 times over one save folder. After every kill
// "data.dat" holds, whole, either the last record whose save had returned or the one being
// saved, and the next start reads it without setting anything aside.
TEST(SaveCrashTest, AKillAtAnyMomentLeavesTheOldOrTheNewRecordWhole) {
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  const UserLocalData newPlayer(*AllLevels::Load(), *AllDropShapeTypes::Load(), *DataBackgroundTypes::Load());
  const std::string program = std::string(PIGMORA_BINARY_DIR) + "/bin/pigmora-savetorture";
  TestSupport::ScratchFolder storage;
  const fs::path dataFile = storage / "data.dat";
  std::mt19937 random(20240611);  // fixed, so a failure repeats

  std::optional<int> stored;  // coins of the record in data.dat; none before the first save
  int killedBeforeTheFirstSave = 0, killedBetweenSaves = 0, killedWhileWriting = 0;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ChildProcess child({program, storage.Path().string()});
    const auto loaded = child.ReadLine();
    ASSERT_TRUE(loaded) << "the program did not start";
    ASSERT_EQ(Number(*loaded, "loaded"), stored.value_or(newPlayer.coins)) << "the start did not read the last record";
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 12000)(random)));
    const int status = child.Kill();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself";
    std::optional<int> acknowledged;
    while (const auto line = child.ReadLine()) acknowledged = Number(*line, "saved");

    ASSERT_FALSE(fs::exists(storage / "data.dat.corrupt"));
    if (!acknowledged && !stored) {
      ++killedBeforeTheFirstSave;
      if (!fs::exists(dataFile)) continue;
    }
    ASSERT_TRUE(fs::exists(dataFile));
    UserLocalData record = newPlayer;
    ASSERT_NO_THROW(record = UserLocalDataFormat::Read(TestSupport::ReadFile(dataFile), newPlayer))
        << "the file is not a whole record";
    EXPECT_TRUE(SaveTorture::Consistent(record)) << "the file mixes records";
    const int old = acknowledged.value_or(stored.value_or(newPlayer.coins));
    EXPECT_TRUE(record.coins == old || record.coins == old + 1)
        << "holds " << record.coins << " where the last save returned with " << old;
    // At most the file being written when the kill came: a start clears what earlier kills left.
    const int temporaries = Temporaries(storage.Path());
    EXPECT_LE(temporaries, 1) << "temporary files of killed saves pile up in the save folder";
    ++(temporaries > 0 ? killedWhileWriting : killedBetweenSaves);
    stored = record.coins;
  }
  std::printf("kills before the first save %d, between saves %d, with a save being written %d\n",
              killedBeforeTheFirstSave, killedBetweenSaves, killedWhileWriting);
  EXPECT_GT(killedWhileWriting, 10) << "too few kills came while a save was being written";
}

}  // namespace
