// The solver on small blob graphs: the fewest moves, and a plan that really ends in one colour.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/MoveSolver.h"

using namespace Tovik::Pigmora::LevelTools;

namespace {

struct Case {
  std::string name;
  std::vector<int> colours;
  std::vector<std::pair<int, int>> touching;
  int fewest;
};

std::vector<std::pair<int, int>> Path(int n) {
  std::vector<std::pair<int, int>> edges;
  for (int i = 1; i < n; ++i) edges.emplace_back(i - 1, i);
  return edges;
}

const std::vector<Case> kCases = {
    {"one blob", {3}, {}, 0},
    {"two touching", {0, 1}, {{0, 1}}, 1},
    {"two apart", {0, 1}, {}, 1},
    {"sandwich", {0, 1, 0}, Path(3), 1},
    {"three colours in a row", {0, 1, 2}, Path(3), 2},
    {"four colours in a row", {0, 1, 2, 3}, Path(4), 3},
    {"star of four colours", {0, 1, 2, 3}, {{0, 1}, {0, 2}, {0, 3}}, 3},
    {"alternating path of seven", {0, 1, 0, 1, 0, 1, 0}, Path(7), 3},
    {"alternating path of six", {0, 1, 0, 1, 0, 1}, Path(6), 3},
    {"symmetric path", {0, 1, 2, 1, 0}, Path(5), 2},
    {"cycle of four", {0, 1, 0, 1}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 2},
    {"cycle of four around a hub", {0, 1, 0, 1, 2}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}}, 2},
    // Recolouring the hub first (it touches three blobs) leaves four moves to go; three do it.
    {"greedy trap", {2, 1, 0, 1, 2, 1, 2}, {{0, 1}, {0, 2}, {0, 3}, {1, 6}, {2, 4}, {4, 5}}, 3},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MoveSolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(MoveSolverCases, FindsTheFewestMovesAndAPlanThatEndsInOneColour) {
  const Case& c = GetParam();
  const BlobGraph graph = BlobGraph::FromBlobs(c.colours, c.touching);
  const MoveSolver solver(graph);
  const SolveResult result = solver.Solve(std::chrono::seconds(5));
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(static_cast<int>(result.moves.size()), c.fewest);
  std::vector<int> colours = c.colours;
  for (const SolverMove& move : result.moves) {
    const std::set<int> present(colours.begin(), colours.end());
    EXPECT_EQ(colours[move.blob], move.from);
    EXPECT_NE(move.from, move.to);
    EXPECT_TRUE(present.count(move.to)) << "colour " << move.to << " is on the field";
    colours = solver.Apply(colours, move);
  }
  EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Graphs, MoveSolverCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(MoveSolverTest, AMoveRecoloursTheBlobWithEveryBlobOfItsColourJoinedToIt) {
  // 0 and 2 share colour 0 but only touch through 1; 3 (colour 0) touches 0 directly.
  const BlobGraph graph = BlobGraph::FromBlobs({0, 1, 0, 0}, {{0, 1}, {1, 2}, {0, 3}});
  const MoveSolver solver(graph);
  EXPECT_EQ(solver.RegionOf({0, 1, 0, 0}, 3), (std::vector<int>{0, 3}));
  EXPECT_EQ(solver.Apply({0, 1, 0, 0}, {3, 0, 1}), (std::vector<int>{1, 1, 0, 1}));
}

TEST(MoveSolverTest, GivesUpWhenTheTimeIsOver) {
  std::vector<int> colours;
  for (int i = 0; i < 40; ++i) colours.push_back(i % 5);
  const BlobGraph graph = BlobGraph::FromBlobs(colours, Path(40));
  const SolveResult result = MoveSolver(graph).Solve(std::chrono::milliseconds(0));
  EXPECT_FALSE(result.solved);
  EXPECT_TRUE(result.moves.empty());
}

TEST(MoveSolverTest, ARejectedTouchingPairNamesItself) {
  try {
    BlobGraph::FromBlobs({0, 1}, {{0, 2}});
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "touching pair (0, 2) is not a pair of blobs");
  }
}

}  // namespace
