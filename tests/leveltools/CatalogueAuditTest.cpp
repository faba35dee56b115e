// The shipped catalogue asks for planning: its audit (tools/levels/catalogue_audit.json, made by
// tools/levels/make_catalogue.py) is the audit of the level files as they are, and meets the
// pack rules: par rising pack by pack from 2 to 10-12, tight budgets, greedy play losing and
// random play rarely winning from the third and fourth packs on, and variety within a pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/LevelTools/AuditCommand.h"
#include "game/LevelTools/LevelDigest.h"
#include "game/Levels/AllLevels.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;

namespace {

constexpr int kPacks = 10;
constexpr int kLevelsPerPack = 10;
// How the stored audit is made again after the levels change.
constexpr const char* kRemake = "; audit again with `python3 tools/levels/make_catalogue.py --audit`";

// The path is joined from two adjacent literals, so the macro must expand to a string literal. A
// file that cannot be opened leaves nothing to parse, and the parser throws.
nlohmann::json StoredAudit() {
  std::ifstream in(PIGMORA_SOURCE_DIR "/tools/levels/catalogue_audit.json");
  return nlohmann::json::parse(in);
}

class CatalogueAudit : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::Resources::ClearCache();
    audit = StoredAudit();
    // Groups the entries by pack and keeps their order within it. `at` throws on a missing key, so
    // an audit of another shape fails here, before any rule is checked.
    for (const auto& level : audit.at("levels")) packs[level.at("pack").get<int>()].push_back(level);
  }

  nlohmann::json audit;
  std::map<int, std::vector<nlohmann::json>> packs;
};

// The counts are compared first, as the loop runs over the audit's entries alone and would not
// notice a shipped level that has none.
TEST_F(CatalogueAudit, IsTheAuditOfTheShippedLevelFiles) {
  const auto catalogue = AllLevels::Load();
  ASSERT_EQ(audit.at("levels").size(), catalogue->AllLevelsInfos().size());
  for (const auto& level : audit.at("levels")) {
    const AllLevelsInfo* info = catalogue->Find(level.at("level").get<int>());
    ASSERT_NE(info, nullptr) << level.at("level");
    EXPECT_EQ(level.at("digest").get<std::string>(), LevelDigest::Of(*info))
        << "level " << info->levelNumber << " changed since its audit" << kRemake;
  }
}

TEST_F(CatalogueAudit, ASampleAuditedAgainReadsAsStored) {
  // The digests tie the stored figures to the files; this ties them to the audit's own code.
  const std::vector<int> sample{0, 47};
  AuditRequest request;
  // Position 47 of the stored list is read as level 47 below, so the stored audit must be in level
  // order from 0. The new audit is read by position in this request instead.
  request.levels = sample;
  request.json = true;
  std::ostringstream out;
  // A failed run must stop the test here, before its output is parsed as JSON.
  ASSERT_EQ(AuditCommand::Run(request, out), 0);
  const auto again = nlohmann::json::parse(out.str());
  for (std::size_t i = 0; i < sample.size(); ++i)
    EXPECT_EQ(again.at("levels").at(i), audit.at("levels").at(sample[i])) << kRemake;
}

TEST_F(CatalogueAudit, EveryParIsProvenAndEveryFieldLiesInTheView) {
  for (const auto& level : audit.at("levels")) {
    EXPECT_TRUE(level.at("parProven").get<bool>()) << "level " << level.at("level");
    EXPECT_TRUE(level.at("insideView").get<bool>()) << "level " << level.at("level");
  }
}

// Takes the lowest, highest and mean par of each pack. The map iterates in ascending pack order,
// so index 0 of each list is the first pack and the last entry is the hardest.
TEST_F(CatalogueAudit, ParRisesFromTwoToTenOrMoreAndNeverFalls) {
  ASSERT_EQ(packs.size(), static_cast<std::size_t>(kPacks));
  std::vector<int> least, most;
  std::vector<double> mean;
  for (const auto& [pack, levels] : packs) {
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelsPerPack)) << "pack " << pack;
    // Starting values that the first level replaces: its par is expected to be far below 99 and
    // above 0.
    int low = 99, high = 0;
    double sum = 0;
    for (const auto& level : levels) {
      const int par = level.at("par").get<int>();
      low = std::min(low, par), high = std::max(high, par), sum += par;
    }
    least.push_back(low), most.push_back(high), mean.push_back(sum / static_cast<double>(levels.size()));
  }
  EXPECT_EQ(least.front(), 2);
  EXPECT_GE(least.back(), 10);
  EXPECT_LE(most.back(), 12);
  for (int pack = 1; pack < kPacks; ++pack) {
    EXPECT_GE(least[pack], least[pack - 1]) << "pack " << pack;
    EXPECT_GE(most[pack], most[pack - 1]) << "pack " << pack;
    // Only the mean has to rise strictly. The extremes may stay level, so neighbouring packs with
    // pars of 4 to 6 pass if the later one averages higher.
    EXPECT_GT(mean[pack], mean[pack - 1]) << "pack " << pack;
  }
}

TEST_F(CatalogueAudit, BudgetsAreOneSpareMoveThenNoneOrOne) {
  for (const auto& [pack, levels] : packs)
    for (const auto& level : levels) {
      // Moves allowed beyond the par: a budget of 6 on a par of 5 leaves 1. A negative result, a
      // budget too small to win with, fails both branches.
      const int spare = level.at("budget").get<int>() - level.at("par").get<int>();
      if (pack < 3) {
        EXPECT_EQ(spare, 1) << "level " << level.at("level");
      } else {
        EXPECT_TRUE(spare == 0 || spare == 1) << "level " << level.at("level") << " has " << spare << " spare";
      }
    }
}

TEST_F(CatalogueAudit, SimplePlayRarelyWinsFromTheThirdPackOn) {
  for (const auto& [pack, levels] : packs) {
    // Pack numbers start at 0, so the limits on greedy and middle play begin with the third pack
    // and the limit on random play with the fourth.
    if (pack < 2) continue;
    int greedy = 0, middle = 0;
    for (const auto& level : levels) {
      // The flag adds 1 for a win and 0 otherwise, giving the number of levels this kind of play
      // wins.
      greedy += level.at("greedyWins").get<bool>();
      middle += level.at("middleWins").get<bool>();
      if (pack >= 3) {
        EXPECT_LT(level.at("randomWinRate").get<double>(), 0.1) << "level " << level.at("level");
      }
    }
    // Integer division rounds down: ten levels give 2, so a third win in a pack fails.
    const int quarter = static_cast<int>(levels.size()) / 4;
    EXPECT_LE(greedy, quarter) << "pack " << pack;
    EXPECT_LE(middle, quarter) << "pack " << pack;
  }
}

TEST_F(CatalogueAudit, LevelsOfAPackDifferAndLeaveTimeToReadTheBoard) {
  for (const auto& [pack, levels] : packs) {
    // Sets keep distinct values only, so their sizes at the end tell how much the levels of a pack
    // vary.
    std::set<int> colours, drops, budgets;
    std::set<double> threeStars;
    for (const auto& level : levels) {
      colours.insert(level.at("colours").get<int>());
      drops.insert(level.at("drops").get<int>());
      budgets.insert(level.at("budget").get<int>());
      const double three = level.at("timeForThreeStars").get<double>();
      threeStars.insert(three);
      // The hint's own time and a few seconds a move: five on the first five packs.
      const double perMove = pack < 5 ? 5 : 3;
      // A par of 4 in the first pack needs at least 5 * 4 + 3 = 23 for three stars; a par of 10 in
      // the last needs 3 * 10 + 3 = 33.
      EXPECT_GE(three, perMove * level.at("par").get<int>() + 3) << "level " << level.at("level");
      EXPECT_GT(level.at("timeForTwoStars").get<double>(), 0) << "level " << level.at("level");
    }
    EXPECT_GE(colours.size(), 2u) << "pack " << pack;
    // For ten levels this asks for at least five different drop counts, a stronger demand than the
    // two different colour counts and budgets.
    EXPECT_GE(drops.size(), levels.size() / 2) << "pack " << pack;
    EXPECT_GE(budgets.size(), 2u) << "pack " << pack;
    EXPECT_GE(threeStars.size(), 3u) << "pack " << pack;
  }
}

}  // namespace
