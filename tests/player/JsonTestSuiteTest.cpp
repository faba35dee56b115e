#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "PlayerTestSupport.h"

using namespace Tovik::Pigmora;
using TestSupport::ReadFile;

namespace {

// Every parsing case of JSONTestSuite, stored as the save file: the loader never crashes or
// hangs, the game always goes on to the menu, and the file is either read (a JSON object
// whose members fit) or kept byte for byte as the .corrupt copy while the game starts as a
// new player. Files that must be rejected as JSON are never read.
class JsonTestSuiteTest : public PlayerTests::ServicesTest {};

TEST_F(JsonTestSuiteTest, EveryParsingCaseIsReadOrKeptAsCorrupt) {
  const std::filesystem::path folder = std::filesystem::path(PIGMORA_TESTDATA_DIR) / "JSONTestSuite" / "test_parsing";
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 318u);

  int read = 0, kept = 0;
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadFile(file);
    std::filesystem::remove(CorruptFile());
    std::filesystem::copy_file(file, DataFile(), std::filesystem::copy_options::overwrite_existing);
    Data().SetCachedUserLocalData(std::make_shared<UserLocalData>());
    Record().coins = -1;  // a load must replace this record
    journal.clear();

    Data().StartLoadCache();

    EXPECT_EQ(journal, (PlayerTests::Journal{"ApplyLocalization", "ChangeAppState MAIN_MENU"}));
    EXPECT_NE(Record().coins, -1);
    EXPECT_EQ(Record().levelsData.size(), 3u);
    if (std::filesystem::exists(DataFile())) {
      ++read;
      EXPECT_NE(name.substr(0, 2), "n_") << "a file that is not JSON was read";
      EXPECT_EQ(ReadFile(DataFile()), bytes);
      EXPECT_FALSE(std::filesystem::exists(CorruptFile()));
    } else {
      ++kept;
      EXPECT_EQ(ReadFile(CorruptFile()), bytes);
      EXPECT_EQ(Record(), UserLocalData());
    }
  }
  // The objects among the valid cases are read; everything else is kept.
  EXPECT_GT(read, 0);
  EXPECT_GT(kept, 188);
}

}  // namespace
