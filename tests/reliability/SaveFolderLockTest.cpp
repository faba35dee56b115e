#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "support/ScratchFolder.h"

using ReliabilityTest::ChildProcess;
using TestSupport::ReadFile;

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(PIGMORA_BINARY_DIR) + "/bin/pigmora";

// Waits until `file` holds `text`; false after `limit`.
bool WaitForText(const fs::path& file, const std::string& text, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    if (ReadFile(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// Two games on one save folder. The first turns the music off (a save) and keeps running; a
// second started meanwhile turns it on again and quits. The second says in its log that it
// does not save, leaves the file and the first game's temporary files alone, and the first
// game's record is what the folder holds after both have ended.
TEST(SaveFolderLockTest, ASecondGameOnTheFolderPlaysWithoutSaving) {
  TestSupport::ScratchFolder work;
  const fs::path data = work / "data";
  fs::create_directories(data);
  const fs::path file = data / "data.dat";
  const std::string musicOff = R"("isMusicOn":false)";
  const auto script = [&](const std::string& name, bool quit) {
    return work.Write(name, std::string(R"({"frame":560,"click":"MenuPage.btnSettings"})") + "\n" +
                                R"({"frame":660,"click":"SettingsPopup.btnMusic"})" + "\n" +
                                (quit ? R"({"frame":700,"quit":true})"
                                        "\n"
                                      : ""));
  };
  const auto game = [&](const std::string& name, bool quit, const std::string& frames) {
    return std::vector<std::string>{kGame,        "--headless",
                                    "--data-dir", data.string(),
                                    "--language", "en",
                                    "--frames",   frames,
                                    "--script",   script(name + ".jsonl", quit).string(),
                                    "--log",      (work / (name + ".log")).string()};
  };

  ChildProcess first(game("first", false, "100000000"));
  ASSERT_TRUE(WaitForText(file, musicOff, std::chrono::seconds(60))) << "the first game never saved";
  const std::string firstRecord = ReadFile(file);
  // A save of the first game's in progress, as the second game would find it.
  const fs::path temporary = work.Write("data/.data.dat.tmp-Ab12Cd", "half a record");

  ChildProcess second(game("second", true, "2000"));
  const int secondStatus = second.Wait();
  ASSERT_TRUE(WIFEXITED(secondStatus));
  EXPECT_EQ(WEXITSTATUS(secondStatus), 0);
  EXPECT_NE(
      ReadFile(work / "second.log")
          .find("Another game is running on the save folder \"" + data.string() + "\": this one plays without saving"),
      std::string::npos)
      << ReadFile(work / "second.log");
  EXPECT_EQ(ReadFile(file), firstRecord);
  EXPECT_TRUE(fs::exists(temporary));

  first.Signal(SIGTERM);  // a clean end: the first game saves once more
  const int firstStatus = first.Wait();
  ASSERT_TRUE(WIFEXITED(firstStatus));
  EXPECT_EQ(WEXITSTATUS(firstStatus), 0);
  EXPECT_NE(ReadFile(file).find(musicOff), std::string::npos) << ReadFile(file);
  EXPECT_EQ(ReadFile(work / "first.log").find("without saving"), std::string::npos);
}

}  // namespace
