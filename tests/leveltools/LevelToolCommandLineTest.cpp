// The pigmora-levels program: bad command lines and unknown levels end with exit code 2 and
// an error naming what was wrong; a solved level prints its plan.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

namespace {

struct Outcome {
  int code = -1;
  std::string output;  // stdout and stderr together
};

Outcome RunTool(const std::string& arguments) {
  const std::string command = std::string("SDL_AUDIODRIVER=dummy ") + PIGMORA_BINARY_DIR "/bin/pigmora-levels " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

struct BadLine {
  std::string arguments;
  std::string named;  // what the error must name
};

void PrintTo(const BadLine& line, std::ostream* out) { *out << "'" << line.arguments << "'"; }

class LevelToolBadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(LevelToolBadLines, EndWithCodeTwoNamingTheFault) {
  const Outcome outcome = RunTool(GetParam().arguments);
  EXPECT_EQ(outcome.code, 2) << outcome.output;
  EXPECT_NE(outcome.output.find(GetParam().named), std::string::npos) << outcome.output;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LevelToolBadLines,
    ::testing::Values(BadLine{"", "A subcommand is required"}, BadLine{"shuffle", "shuffle"},
                      BadLine{"solve", "--level"}, BadLine{"solve --level 3 --seconds -1", "--seconds"},
                      BadLine{"solve --level three", "three"}, BadLine{"verify --colour 2", "--colour"},
                      BadLine{"solve --level 12", "level 12 is not in the catalogue (it has levels 0 to 11)"},
                      BadLine{"verify --level 40", "level 40 is not in the catalogue"},
                      BadLine{"--assets /no/such/folder verify", "/no/such/folder"},
                      BadLine{"generate --pack 12 --count 1 --seed 1 --out /tmp/x", "--pack"},
                      BadLine{"generate --pack 0 --seed 1 --out /tmp/x", "--count"}));

TEST(LevelToolTest, SolvePrintsTheShortestPlanOfASettledLevel) {
  const Outcome outcome = RunTool("solve --level 2");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("level 2 (budget "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("  1. blob "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("  2. blob "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("fewest moves: 2 "), std::string::npos) << outcome.output;
}

TEST(LevelToolTest, SolveEndsWithCodeOneWhenTheTimeRunsOutFirst) {
  const Outcome outcome = RunTool("solve --level 11 --seconds 0.000001");
  EXPECT_EQ(outcome.code, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("no plan found within 1e-06 s"), std::string::npos) << outcome.output;
  EXPECT_EQ(outcome.output.find("fewest moves"), std::string::npos) << outcome.output;
}

// The packaged assets mirrored by links under `root`, with level `level`'s move budget
// replaced by `budget` in the catalogue.
void MirrorWithBudget(const std::filesystem::path& root, int level, int budget) {
  namespace fs = std::filesystem;
  const fs::path assets = PIGMORA_SOURCE_DIR "/assets";
  const fs::path levels = fs::path("DataBase") / "Levels";
  for (const fs::path& folder : {fs::path(), fs::path("DataBase"), levels}) {
    fs::create_directories(root / folder);
    for (const auto& entry : fs::directory_iterator(assets / folder)) {
      const fs::path relative = folder / entry.path().filename();
      if (relative == fs::path("DataBase") || relative == levels || relative == levels / "AllLevels.json") continue;
      fs::create_symlink(entry.path(), root / relative);
    }
  }
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(std::ifstream(assets / levels / "AllLevels.json"));
  for (auto& record : catalogue["allLevelsInfos"])
    if (record["levelNumber"] == level) record["numOfMoveForWinLevel"] = budget;
  std::ofstream(root / levels / "AllLevels.json") << catalogue.dump(1);
}

TEST(LevelToolTest, VerifyFailsALevelItsHintCannotWinWithinTheBudget) {
  TestSupport::ScratchFolder assets;
  MirrorWithBudget(assets.Path(), 5, 2);  // its hint takes three moves
  const Outcome outcome = RunTool("--assets " + assets.Path().string() + " verify --level 5 --level 0");
  EXPECT_EQ(outcome.code, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("level 5: NOT WON, moves 2 of 2"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("level 0: won, moves 1 of 3"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("1 of 2 levels won"), std::string::npos) << outcome.output;
}

TEST(LevelToolTest, VerifyReportsAllLevelsWonOnTheirOwnHints) {
  const Outcome outcome = RunTool("verify --level 0 --level 1");
  EXPECT_EQ(outcome.code, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("2 of 2 levels won by their hints within their budgets; 0 asset rule problems"), std::string::npos)
      << outcome.output;
}

// The packaged assets under `root`: links, except the level and hint folders, which are copied
// and then take the generated files of `generated`, the catalogue gaining its records.
void MirrorWithGenerated(const std::filesystem::path& root, const std::filesystem::path& generated, const std::string& records) {
  namespace fs = std::filesystem;
  const fs::path assets = PIGMORA_SOURCE_DIR "/assets";
  const fs::path levels = fs::path("DataBase") / "Levels", hints = fs::path("Prefabs") / "Hints";
  for (const fs::path& folder : {fs::path(), fs::path("DataBase"), fs::path("Prefabs")}) {
    fs::create_directories(root / folder);
    for (const auto& entry : fs::directory_iterator(assets / folder)) {
      const fs::path relative = folder / entry.path().filename();
      if (relative == fs::path("DataBase") || relative == fs::path("Prefabs") || relative == levels || relative == hints) continue;
      fs::create_symlink(entry.path(), root / relative);
    }
  }
  fs::copy(assets / levels, root / levels, fs::copy_options::recursive);
  fs::copy(assets / hints, root / hints, fs::copy_options::recursive);
  fs::copy(generated / levels, root / levels, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy(generated / hints, root / hints, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(std::ifstream(root / levels / "AllLevels.json"));
  for (const auto& record : nlohmann::ordered_json::parse(std::ifstream(generated / levels / records)))
    catalogue["allLevelsInfos"].push_back(record);
  fs::remove(root / levels / "AllLevels.json");
  std::ofstream(root / levels / "AllLevels.json") << catalogue.dump(1);
}

TEST(LevelToolTest, GeneratedLevelsHaveTheIntendedFewestMovesAndAreWonByTheirHints) {
  TestSupport::ScratchFolder out, assets;
  const Outcome made = RunTool("generate --pack 2 --count 2 --seed 5 --moves 3 --out " + out.Path().string());
  ASSERT_EQ(made.code, 0) << made.output;
  EXPECT_NE(made.output.find("2 of 2 levels kept"), std::string::npos) << made.output;
  const auto records = nlohmann::json::parse(std::ifstream(out.Path() / "DataBase/Levels/Generated_2.json"));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["levelNumber"], 12);
  EXPECT_EQ(records[1]["levelNumber"], 13);
  EXPECT_EQ(records[1]["packType"], 2);
  EXPECT_EQ(records[1]["numOfMoveForWinLevel"], 4);
  const auto hint = nlohmann::json::parse(std::ifstream(out.Path() / "Prefabs/Hints/Generated_2_1.json"));
  EXPECT_EQ(hint["components"][0]["hintInfos"].size(), 3u) << "one step per move of the plan";

  MirrorWithGenerated(assets.Path(), out.Path(), "Generated_2.json");
  const std::string root = "--assets " + assets.Path().string();
  const Outcome solved = RunTool(root + " solve --level 13");
  EXPECT_NE(solved.output.find("fewest moves: 3 "), std::string::npos) << solved.output;
  const Outcome verified = RunTool(root + " verify --level 12 --level 13");
  EXPECT_EQ(verified.code, 0) << verified.output;
  EXPECT_NE(verified.output.find("level 13: won, moves 3 of 4"), std::string::npos) << verified.output;
}

}  // namespace
