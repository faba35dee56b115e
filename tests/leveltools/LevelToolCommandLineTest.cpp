// The pigmora-levels program: bad command lines and unknown levels end with exit code 2 and
// an error naming what was wrong; a solved level prints its plan.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/render/Image.h"
#include "game/LevelTools/AssetMirror.h"
#include "support/ScratchFolder.h"

namespace {

// A tool that could not be started leaves the code at -1 and the output empty, so a caller's check
// for 0, 1 or 2 fails instead of passing by accident.
struct Outcome {
  int code = -1;
  std::string output;  // stdout and stderr together
};

// Runs the built tool through the shell and waits for its end. The shell splits `arguments`, so a
// path with a space in it would reach the tool as two arguments. The dummy SDL audio driver lets
// it run on a machine without a sound device, and 2>&1 is needed because popen's "r" mode reads
// standard output alone.
Outcome RunTool(const std::string& arguments) {
  const std::string command =
      std::string("SDL_AUDIODRIVER=dummy ") + PIGMORA_BINARY_DIR "/bin/pigmora-levels " + arguments + " 2>&1";
  Outcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  // Reads to the end of the output before pclose: a tool still writing would otherwise find its
  // pipe closed or wait on a full one. The buffer has no terminating zero, so n gives the length
  // to append.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  // WEXITSTATUS has a meaning only after a normal exit. A process ended by a signal is recorded as
  // -1, which no test here expects.
  outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

struct BadLine {
  std::string arguments;
  std::string named;  // what the error must name
};

// GoogleTest finds this by argument type, so it must stay in the namespace of BadLine. The quotes
// keep the empty command line visible in a failure, as ''.
void PrintTo(const BadLine& line, std::ostream* out) { *out << "'" << line.arguments << "'"; }

class LevelToolBadLines : public ::testing::TestWithParam<BadLine> {};

// Both checks are EXPECT, so a wrong exit code does not hide a wrong message. The name is searched
// for as a substring, which leaves the rest of the wording free to change.
TEST_P(LevelToolBadLines, EndWithCodeTwoNamingTheFault) {
  const Outcome outcome = RunTool(GetParam().arguments);
  EXPECT_EQ(outcome.code, 2) << outcome.output;
  EXPECT_NE(outcome.output.find(GetParam().named), std::string::npos) << outcome.output;
}

// The cases mix missing options, values of the wrong kind or range, and things that do not exist.
// Level 100 is the first number past the catalogue's 0 to 99, so it pins the edge, and a change in
// the number of packaged levels must be followed here. Of the two generate lines, the first is
// refused for its pack number and the second for leaving out --count.
INSTANTIATE_TEST_SUITE_P(
    Lines, LevelToolBadLines,
    ::testing::Values(BadLine{"", "A subcommand is required"}, BadLine{"shuffle", "shuffle"},
                      BadLine{"solve", "--level"}, BadLine{"solve --level 3 --seconds -1", "--seconds"},
                      BadLine{"solve --level three", "three"}, BadLine{"verify --colour 2", "--colour"},
                      BadLine{"solve --level 100", "level 100 is not in the catalogue (it has levels 0 to 99)"},
                      BadLine{"verify --level 140", "level 140 is not in the catalogue"},
                      BadLine{"catalogue --from /no/such/folder", "/no/such/folder"},
                      BadLine{"--assets /no/such/folder verify", "/no/such/folder"},
                      BadLine{"generate --pack 12 --count 1 --seed 1 --out /tmp/x", "--pack"},
                      BadLine{"generate --pack 0 --seed 1 --out /tmp/x", "--count"},
                      BadLine{"audit --pack 12", "--pack"},
                      BadLine{"audit --level 100", "level 100 is not in the catalogue"}));

TEST(LevelToolTest, SolvePrintsTheShortestPlanOfASettledLevel) {
  const Outcome outcome = RunTool("solve --level 2");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("level 2 (budget "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("  1. blob "), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("  2. blob "), std::string::npos) << outcome.output;
  // The space after the 2 is part of the match: without it "fewest moves: 20" would pass as well.
  EXPECT_NE(outcome.output.find("fewest moves: 2 "), std::string::npos) << outcome.output;
}

// Both levels belong to the pack FIRST, so one summary line must cover the two. The expected texts
// are fragments around the greedy, middle and random figures, which are left unpinned, while par 2
// and budget 3 are fixed.
TEST(LevelToolTest, AuditPrintsALineALevelAndASummaryAPack) {
  const Outcome outcome = RunTool("audit --level 0 --level 1 --tries 50");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  for (const char* expected : {"level 0 (FIRST): ", "level 1 (FIRST): ", "; par 2, budget 3; greedy ",
                               ", from the middle ", ", random wins ", "pack FIRST: 2 levels, par 2, budget par + 1; "})
    EXPECT_NE(outcome.output.find(expected), std::string::npos) << expected << "\n" << outcome.output;
}

// Levels 0 and 12 lie in different packs, so the document must hold two pack entries with one
// audited level in each.
TEST(LevelToolTest, AuditJsonHasTheFiguresOfEveryLevelAndPack) {
  const Outcome outcome = RunTool("audit --level 0 --level 12 --tries 50 --json");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  const std::size_t document = outcome.output.find("{\n");  // after the game's log lines (stderr)
  // Without this stop, substr would throw on npos and the tool's output would not be shown.
  ASSERT_NE(document, std::string::npos) << outcome.output;
  const auto audit = nlohmann::json::parse(outcome.output.substr(document));
  // The size is asserted before indexing because operator[] on a const json array does not check
  // its range.
  ASSERT_EQ(audit["levels"].size(), 2u);
  const auto& first = audit["levels"][0];
  EXPECT_EQ(first["level"], 0);
  EXPECT_EQ(first["packName"], "FIRST");
  EXPECT_TRUE(first["parProven"].get<bool>());
  EXPECT_EQ(first["budget"].get<int>(), first["par"].get<int>() + 1);
  // Ties the verdict to the figures instead of to fixed numbers: with a budget of 3, a greedy play
  // of 3 moves must be reported as a win and one of 4 as a loss.
  EXPECT_EQ(first["greedyWins"].get<bool>(), first["greedyMoves"].get<int>() <= first["budget"].get<int>());
  EXPECT_GE(first["randomWinRate"].get<double>(), 0.0);
  EXPECT_LE(first["randomWinRate"].get<double>(), 1.0);
  ASSERT_EQ(audit["packs"].size(), 2u);
  EXPECT_EQ(audit["packs"][1]["packName"], "SECOND");
  // A pack entry counts the levels audited in this run, here level 12 alone, not the pack's full
  // size.
  EXPECT_EQ(audit["packs"][1]["levels"], 1);
}

// The packaged assets with a one-level catalogue whose level 0 is `drops` (JSON drop records).
void MirrorWithOneLevel(const std::filesystem::path& root, const std::string& drops) {
  namespace fs = std::filesystem;
  const fs::path catalogue = fs::path("DataBase") / "Levels" / "AllLevels.json";
  // The catalogue is left out of the mirror so that the write below makes a new file in `root` and
  // does not go through to the packaged one. The folder around it must exist afterwards, since
  // std::ofstream makes no folders.
  Tovik::Pigmora::LevelTools::MirrorAssets(PIGMORA_SOURCE_DIR "/assets", root, {catalogue});
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a tool run can read it.
  std::ofstream(root / catalogue)
      << R"({"levelUITemplate": "Prefabs/UI/LevelButton", "allLevelsInfos": [)"
      << R"({"levelNumber": 0, "packType": 0, "groundColorType": 0, "numOfMoveForWinLevel": 9, "timeForTwoStars": 9,)"
      << R"( "timeForThreeStars": 9, "level": "DataBase/Levels/HandMade", "sprForLevelUI": "Images/Levels/Level_00"}]})";
  // The catalogue names this level without its extension; the file itself carries .json. A null
  // hint is enough for solve, which works out its own plan.
  std::ofstream(root / "DataBase/Levels/HandMade.json") << R"({"hint": null, "drops": [)" << drops << "]}";
}

// `count` drops of `colour` on a hexagonal patch around (x, y), 0.8 apart.
std::string Patch(float x, float y, int colour, int count = 12) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    // Four drops a row, with odd rows shifted by half a step. Drop 5 is column 1 of row 1, so it
    // lies at x + 1.5 * 0.8 = x + 1.2 and y + 0.69. The row height is about 0.8 times the sine of
    // 60 degrees, which keeps neighbours in adjacent rows about 0.8 apart too.
    const float px = x + (i % 4 + (i / 4 % 2) * 0.5f) * 0.8f, py = y + (i / 4) * 0.69f;
    out += std::string(out.empty() ? "" : ", ") + R"({"position": [)" + std::to_string(px) + ", " + std::to_string(py) +
           R"(, 0], "colour": )" + std::to_string(colour) + "}";
  }
  return out;
}

TEST(LevelToolTest, SolveOnAHandMadeLevelSettlesItAndFindsTheFewestMoves) {
  // Three colours side by side: the middle one taken by a neighbour, then the last: two moves.
  TestSupport::ScratchFolder assets;
  // A patch of 12 is 2.8 wide, counting the shifted row, so these span -5.2 to -2.4, -1.4 to 1.4
  // and 2.4 to 5.2. The gaps of 1.0 are a little wider than the drop spacing.
  MirrorWithOneLevel(assets.Path(), Patch(-5.2f, 0, 0) + ", " + Patch(-1.4f, 0, 1) + ", " + Patch(2.4f, 0, 2));
  const Outcome outcome = RunTool("--assets " + assets.Path().string() + " solve --level 0");
  ASSERT_EQ(outcome.code, 0) << outcome.output;
  // Three blobs from 3 * 12 drops shows that each patch stayed in one piece while settling.
  EXPECT_NE(outcome.output.find("36 drops, 3 blobs, 3 colours"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("fewest moves: 2 "), std::string::npos) << outcome.output;
}

TEST(LevelToolTest, SolveEndsWithCodeOneAndTheBoundsWhenTheTimeRunsOutFirst) {
  // A microsecond is too short for a proof on this level, and the message prints it back as 1e-06.
  // Running out of time gives code 1, apart from the 2 of a bad command line.
  const Outcome outcome = RunTool("solve --level 89 --seconds 0.000001");
  EXPECT_EQ(outcome.code, 1) << outcome.output;
  EXPECT_NE(outcome.output.find("no proof within 1e-06 s; the plan above is the best found"), std::string::npos)
      << outcome.output;
  EXPECT_NE(outcome.output.find("  1. blob "), std::string::npos) << outcome.output;
  // With no proof the answer is a range, from the proven lower bound to the plan that was found.
  EXPECT_NE(outcome.output.find("fewest moves: between "), std::string::npos) << outcome.output;
}

// The packaged assets mirrored by links under `root`, with level `level`'s move budget
// replaced by `budget` in the catalogue.
void MirrorWithBudget(const std::filesystem::path& root, int level, int budget) {
  namespace fs = std::filesystem;
  const fs::path assets = PIGMORA_SOURCE_DIR "/assets";
  const fs::path file = fs::path("DataBase") / "Levels" / "AllLevels.json";
  // The catalogue is read from the packaged assets and written under `root`, so it must not be a
  // link there, or the changed budget would land in the packaged file.
  Tovik::Pigmora::LevelTools::MirrorAssets(assets, root, {file});
  // ordered_json keeps the keys in the order of the file, where plain json would sort them.
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(std::ifstream(assets / file));
  for (auto& record : catalogue["allLevelsInfos"])
    if (record["levelNumber"] == level) record["numOfMoveForWinLevel"] = budget;
  std::ofstream(root / file) << catalogue.dump(1);
}

TEST(LevelToolTest, VerifyFailsALevelItsHintCannotWinWithinTheBudget) {
  TestSupport::ScratchFolder assets;
  MirrorWithBudget(assets.Path(), 15, 2);  // its hint takes three moves (the second pack's)
  // Level 0 runs after the failing level with its budget untouched, which shows that one lost
  // level does not stop the run and still turns the exit code to 1.
  const Outcome outcome = RunTool("--assets " + assets.Path().string() + " verify --level 15 --level 0");
  EXPECT_EQ(outcome.code, 1) << outcome.output;
  // The budget of 2 is used up with one step of the three-move hint still to play.
  EXPECT_NE(outcome.output.find("level 15: NOT WON, moves 2 of 2"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("level 0: won, moves 2 of 3"), std::string::npos) << outcome.output;
  EXPECT_NE(outcome.output.find("1 of 2 levels won"), std::string::npos) << outcome.output;
}

TEST(LevelToolTest, VerifyReportsAllLevelsWonOnTheirOwnHints) {
  const Outcome outcome = RunTool("verify --level 0 --level 1");
  EXPECT_EQ(outcome.code, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("2 of 2 levels won by their hints within their budgets; 0 asset rule problems"),
            std::string::npos)
      << outcome.output;
}

// The packaged assets under `root`: links, except the level, hint and level-picture folders,
// which are copied and then take the generated files of `generated`, the catalogue gaining
// the records of `records`.
void MirrorWithGenerated(const std::filesystem::path& root, const std::filesystem::path& generated,
                         const std::string& records) {
  namespace fs = std::filesystem;
  const fs::path assets = PIGMORA_SOURCE_DIR "/assets";
  const fs::path levels = fs::path("DataBase") / "Levels", hints = fs::path("Prefabs") / "Hints",
                 pictures = fs::path("Images") / "Levels";
  // These three folders must be real copies: the generated files are written into them, and
  // through links they would change the packaged assets.
  Tovik::Pigmora::LevelTools::MirrorAssets(assets, root, {levels, hints, pictures});
  for (const fs::path& folder : {levels, hints, pictures}) {
    fs::copy(assets / folder, root / folder, fs::copy_options::recursive);
    // The packaged files go in first and the generated ones over them. Without overwrite_existing
    // a file present in both would make the copy throw, as would a generated tree lacking one of
    // the three folders.
    fs::copy(generated / folder, root / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  nlohmann::ordered_json catalogue = nlohmann::ordered_json::parse(std::ifstream(root / levels / "AllLevels.json"));
  for (const auto& record : nlohmann::ordered_json::parse(std::ifstream(generated / levels / records)))
    catalogue["allLevelsInfos"].push_back(record);
  // The catalogue is already in memory with the new records added, so the old file can be removed
  // before the merged one is written.
  fs::remove(root / levels / "AllLevels.json");
  std::ofstream(root / levels / "AllLevels.json") << catalogue.dump(1);
}

TEST(LevelToolTest, GeneratedLevelsHaveTheIntendedFewestMovesAndAreWonByTheirHints) {
  TestSupport::ScratchFolder out, assets;
  // Three-move levels with the third pack's three or four colours, numbered on from the shipped 100.
  const Outcome made = RunTool("generate --pack 2 --count 2 --seed 5 --moves 3 --out " + out.Path().string());
  ASSERT_EQ(made.code, 0) << made.output;
  EXPECT_NE(made.output.find("2 of 2 levels kept"), std::string::npos) << made.output;
  const auto records = nlohmann::json::parse(std::ifstream(out.Path() / "DataBase/Levels/Generated_Pack_2.json"));
  ASSERT_EQ(records.size(), 2u);
  // The packaged levels end at 99, so numbering goes on from 100 and the new levels can join that
  // catalogue without a clash.
  EXPECT_EQ(records[0]["levelNumber"], 100);
  EXPECT_EQ(records[1]["levelNumber"], 101);
  EXPECT_EQ(records[1]["packType"], 2);
  EXPECT_EQ(records[1]["numOfMoveForWinLevel"], 4) << "the fewest moves and the pack's one move of slack";
  EXPECT_EQ(records[1]["level"], "DataBase/Levels/Level_101");
  EXPECT_EQ(records[1]["sprForLevelUI"], "Images/Levels/Level_101");
  EXPECT_GT(records[1]["timeForThreeStars"].get<int>(), 0);
  EXPECT_GT(records[1]["timeForTwoStars"].get<int>(), 0);
  const auto hint = nlohmann::json::parse(std::ifstream(out.Path() / "Prefabs/Hints/Level_101.json"));
  EXPECT_EQ(hint["components"][0]["hintInfos"].size(), 3u) << "one step per move of the plan";
  const auto level = nlohmann::json::parse(std::ifstream(out.Path() / "DataBase/Levels/Level_101.json"));
  EXPECT_EQ(level["hint"], "Prefabs/Hints/Level_101");
  std::set<int> colours;
  for (const auto& drop : level["drops"]) colours.insert(drop["colour"].get<int>());
  EXPECT_GE(colours.size(), 3u);
  EXPECT_LE(colours.size(), 4u);
  // The button picture: the settled level, small, with transparent rounded corners.
  Engine::Image picture;
  ASSERT_TRUE(Engine::Image::LoadPng(out.Path() / "Images/Levels/Level_101.png", picture));
  EXPECT_EQ(picture.width, 128);
  EXPECT_EQ(picture.height, 128);
  // The first pixel lies in a cut-off corner and the second at the centre of the 128 by 128
  // picture, so the pair checks both the rounding and the filled middle.
  EXPECT_EQ(picture.At(0, 0).a, 0);
  EXPECT_EQ(picture.At(64, 64).a, 255);

  // The tool is now run on its own output: solve must find the intended three moves afresh, and
  // verify must win by the stored hint with one move of the budget left.
  MirrorWithGenerated(assets.Path(), out.Path(), "Generated_Pack_2.json");
  const std::string root = "--assets " + assets.Path().string();
  const Outcome solved = RunTool(root + " solve --level 101");
  EXPECT_NE(solved.output.find("fewest moves: 3 "), std::string::npos) << solved.output;
  const Outcome verified = RunTool(root + " verify --level 100 --level 101");
  EXPECT_EQ(verified.code, 0) << verified.output;
  EXPECT_NE(verified.output.find("level 101: won, moves 3 of 4"), std::string::npos) << verified.output;
}

// With --slack 0 the budget equals the par of 3, so a simple player wins only by finding a
// shortest plan. The seed matters: the run must also turn down at least one candidate that greedy
// play wins, so another seed may need new expectations.
TEST(LevelToolTest, ALevelMadeToResistSimplePlayIsLostByGreedyPlayWithinItsBudget) {
  TestSupport::ScratchFolder out, assets;
  // Three moves of the second pack's colours with no move to spare.
  const Outcome made = RunTool(
      "generate --pack 1 --count 1 --seed 466 --moves 3 --slack 0 --resist-simple-play --out " + out.Path().string());
  ASSERT_EQ(made.code, 0) << made.output;
  EXPECT_NE(made.output.find("greedy wins, not kept"), std::string::npos) << "some candidates greedy play wins\n"
                                                                          << made.output;
  const auto records = nlohmann::json::parse(std::ifstream(out.Path() / "DataBase/Levels/Generated_Pack_1.json"));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["numOfMoveForWinLevel"], 3);
  // The bound is 5 * 3 + 3 = 18 seconds, so in whole seconds the three-star time must be at least
  // 19.
  EXPECT_GT(records[0]["timeForThreeStars"].get<int>(), 5 * 3 + 3) << "five seconds a move to read the board";
  MirrorWithGenerated(assets.Path(), out.Path(), "Generated_Pack_1.json");
  const Outcome audited = RunTool("--assets " + assets.Path().string() + " audit --level 100 --json");
  ASSERT_EQ(audited.code, 0) << audited.output;
  const auto audit = nlohmann::json::parse(audited.output.substr(audited.output.find("{\n")));
  const auto& level = audit["levels"][0];
  EXPECT_EQ(level["par"], 3);
  EXPECT_FALSE(level["greedyWins"].get<bool>()) << audited.output;
  EXPECT_FALSE(level["middleWins"].get<bool>()) << audited.output;
  EXPECT_LT(level["randomWinRate"].get<double>(), 0.1) << audited.output;
}

TEST(LevelToolTest, TheCatalogueGathersTheGeneratedPacksAndRefusesAGap) {
  TestSupport::ScratchFolder from;
  // Writes a pack file of `count` records numbered on from `first`, with just the number, pack and
  // level path filled in, which is enough for the catalogue command.
  auto writePack = [&](int pack, int first, int count) {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (int n = first; n < first + count; ++n)
      records.push_back(
          {{"levelNumber", n}, {"packType", pack}, {"level", "DataBase/Levels/Level_" + std::to_string(n)}});
    from.Write("DataBase/Levels/Generated_Pack_" + std::to_string(pack) + ".json", records.dump());
  };
  // Pack p holds levels 2p and 2p + 1, so the ten packs run from 0 to 19 without a gap.
  for (int pack = 0; pack < 10; ++pack) writePack(pack, pack * 2, 2);
  const Outcome gathered = RunTool("catalogue --from " + from.Path().string());
  ASSERT_EQ(gathered.code, 0) << gathered.output;
  const auto levels = nlohmann::json::parse(std::ifstream(from.Path() / "DataBase/Levels/AllLevels.json"));
  EXPECT_EQ(levels["levelUITemplate"], "Prefabs/UI/LevelButton");
  ASSERT_EQ(levels["allLevelsInfos"].size(), 20u);
  EXPECT_EQ(levels["allLevelsInfos"][19]["levelNumber"], 19);
  const auto packs = nlohmann::json::parse(std::ifstream(from.Path() / "DataBase/Levels/AllUILevels.json"));
  ASSERT_EQ(packs["allUILevelsInfos"].size(), 10u);
  // The whole record is compared, so an extra or missing field fails as well as a wrong value; the
  // order of the fields does not matter.
  EXPECT_EQ(packs["allUILevelsInfos"][3], nlohmann::json({{"packType", 3},
                                                          {"packTitle", "FOURTH"},
                                                          {"countStarsForOpen", 55},
                                                          {"spriteUi", "Images/Packs/Pack_FOURTH"}}));

  // The pack's file now lists levels 9 and 10 in place of 8 and 9, while pack 3 still ends at 7.
  writePack(4, 9, 2);  // pack 4 starts where pack 3 ended: level 8 is missing
  const Outcome gap = RunTool("catalogue --from " + from.Path().string());
  // The command line itself is well formed, so refused contents end with code 1 and not 2.
  EXPECT_EQ(gap.code, 1) << gap.output;
  EXPECT_NE(gap.output.find("level 9 of pack 4 where level 8 of pack 4 comes next"), std::string::npos) << gap.output;
}

}  // namespace
