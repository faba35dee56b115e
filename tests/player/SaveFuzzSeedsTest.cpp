#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Resources.h"
#include "support/ScratchFolder.h"
#include "tools/fuzz/SaveTextCheck.h"

namespace {

// The save-file fuzzer's seed corpus, replayed through the same checks the fuzzer makes.
TEST(SaveFuzzSeedsTest, EverySeedPassesTheFuzzersChecks) {
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  const SaveFuzz::Catalogues catalogues;
  const auto folder = std::filesystem::path(PIGMORA_SOURCE_DIR) / "tools" / "fuzz" / "corpus" / "save";
  std::vector<std::filesystem::path> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  ASSERT_GE(seeds.size(), 8u);
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    EXPECT_EQ(SaveFuzz::CheckSaveText(catalogues, TestSupport::ReadFile(seed)), "");
  }
  // The progress seed is a whole record of the packaged catalogue and reads as one.
  const auto progress =
      Tovik::Pigmora::UserLocalDataFormat::Read(TestSupport::ReadFile(folder / "progress.json"), catalogues.newPlayer);
  EXPECT_EQ(progress.coins, 120);
  EXPECT_EQ(progress.levelsData.size(), catalogues.levels->AllLevelsInfos().size());
}

}  // namespace
