// The solver on small blob graphs: the fewest moves, and a plan that really ends in one colour.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <random>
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
    {"cycle of four around a hub",
     {0, 1, 0, 1, 2},
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}},
     2},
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

// The fewest moves by plain breadth-first search over every colouring, every blob and every
// colour on the field: slow, but plainly exact.
int FewestByBreadthFirst(const MoveSolver& solver, const std::vector<int>& start) {
  std::set<std::vector<int>> seen{start};
  std::vector<std::vector<int>> layer{start};
  for (int moves = 0;; ++moves) {
    std::vector<std::vector<int>> next;
    for (const auto& colours : layer) {
      if (std::set<int>(colours.begin(), colours.end()).size() == 1) return moves;
      for (int blob = 0; blob < static_cast<int>(colours.size()); ++blob)
        for (int to : std::set<int>(colours.begin(), colours.end()))
          if (to != colours[blob])
            if (auto after = solver.Apply(colours, {blob, colours[blob], to}); seen.insert(after).second)
              next.push_back(after);
    }
    layer = std::move(next);
  }
}

TEST(MoveSolverTest, TheBestFirstSearchFindsWhatEveryColouringTriedFinds) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 150; ++trial) {
    const int n = std::uniform_int_distribution<int>(2, 9)(random);
    const int palette = std::uniform_int_distribution<int>(2, 4)(random);
    std::vector<int> colours(n);
    for (int& c : colours) c = std::uniform_int_distribution<int>(0, palette - 1)(random);
    // A connected graph: a random tree and a few more touching pairs.
    std::vector<std::pair<int, int>> touching;
    for (int b = 1; b < n; ++b) touching.emplace_back(std::uniform_int_distribution<int>(0, b - 1)(random), b);
    for (int extra = std::uniform_int_distribution<int>(0, n)(random); extra > 0; --extra) {
      const int a = std::uniform_int_distribution<int>(0, n - 1)(random),
                b = std::uniform_int_distribution<int>(0, n - 1)(random);
      if (a != b) touching.emplace_back(a, b);
    }
    const BlobGraph graph = BlobGraph::FromBlobs(colours, touching);
    const MoveSolver solver(graph);
    const SolveResult result = solver.Solve(std::chrono::seconds(5));
    ASSERT_TRUE(result.solved) << "trial " << trial;
    EXPECT_EQ(static_cast<int>(result.moves.size()), FewestByBreadthFirst(solver, colours)) << "trial " << trial;
  }
}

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
