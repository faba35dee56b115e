#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/scene/Resources.h"
#include "support/ScratchFolder.h"
#include "tools/fuzz/FuzzTargets.h"

namespace Fuzz {
// Found by argument-dependent lookup: the corpus test names its cases by target.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace Fuzz

namespace {

namespace fs = std::filesystem;

const fs::path kCorpora = fs::path(PIGMORA_SOURCE_DIR) / "tools" / "fuzz" / "corpus";

std::vector<fs::path> Seeds(const std::string& target) {
  std::vector<fs::path> seeds;
  for (const auto& entry : fs::directory_iterator(kCorpora / target)) seeds.push_back(entry.path());
  std::sort(seeds.begin(), seeds.end());
  return seeds;
}

class FuzzCorpusTest : public ::testing::TestWithParam<Fuzz::Target> {
 protected:
  void SetUp() override { Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }
};

// Every committed seed of a fuzz target passes that fuzzer's check, so the corpora are checked
// on every build without clang.
TEST_P(FuzzCorpusTest, EverySeedPassesTheFuzzersCheck) {
  const Fuzz::Target& target = GetParam();
  const auto seeds = Seeds(target.name);
  ASSERT_GE(seeds.size(), 2u) << target.name << ": a corpus needs a few seeds";
  for (const auto& seed : seeds) {
    SCOPED_TRACE(seed.filename().string());
    EXPECT_EQ(target.check(TestSupport::ReadFile(seed)), "");
  }
}

// Text nested far deeper than anything we write (copying, comparing or writing such a value
// recurses once per level) is read or refused like any other, never a stack overflow.
TEST_P(FuzzCorpusTest, DeeplyNestedTextIsReadOrRefused) {
  const Fuzz::Target& target = GetParam();
  constexpr int kDepth = 100000;
  const std::string arrays = std::string(kDepth, '[') + std::string(kDepth, ']');
  std::string objects;
  for (int i = 0; i < kDepth; ++i) objects += "{\"children\":[";
  objects += "{}";
  for (int i = 0; i < kDepth; ++i) objects += "]}";
  for (const std::string& inner : {arrays, objects}) {
    EXPECT_EQ(target.check(inner), "");
    EXPECT_EQ(target.check("{\"frame\":0,\"key\":" + inner + ",\"action\":\"down\"}"), "");
    EXPECT_EQ(target.check("{\"code\":\"xx\",\"language\":\"X\",\"terms\":{\"a\":" + inner + "}}"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpusTest, ::testing::ValuesIn(Fuzz::Targets()),
                         [](const auto& info) { return std::string(info.param.name); });

// The fuzz build makes one program per corpus folder: every folder has its check and every
// check its folder.
TEST(FuzzTargetsTest, EachCorpusFolderIsOneTarget) {
  std::set<std::string> folders, names;
  for (const auto& entry : fs::directory_iterator(kCorpora)) folders.insert(entry.path().filename().string());
  for (const auto& target : Fuzz::Targets()) names.insert(target.name);
  EXPECT_EQ(folders, names);
}

}  // namespace
