// The solver on blob graphs: the fewest moves, and a plan that really ends in one colour; against
// plain breadth-first search on small random graphs and the colouring A* on larger ones.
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
#include "game/LevelTools/ColouringSolver.h"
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
    // Pieces that never touch: each needs its own moves, and they must end in the same colour.
    {"two pieces of one colour each", {0, 1, 1}, {{1, 2}}, 1},
    {"two pieces ending alike", {0, 1, 2, 1}, {{0, 1}, {2, 3}}, 2},
    {"three pieces, one already right", {0, 1, 0, 1, 0}, {{0, 1}, {2, 3}}, 2},
};

// Checks that `moves` is a legal plan on `colours` that ends in one colour.
void ExpectPlanEndsInOneColour(const BlobGraph& graph, std::vector<int> colours, const std::vector<SolverMove>& moves) {
  for (const SolverMove& move : moves) {
    const std::set<int> present(colours.begin(), colours.end());
    EXPECT_EQ(colours[move.blob], move.from);
    EXPECT_NE(move.from, move.to);
    EXPECT_TRUE(present.count(move.to)) << "colour " << move.to << " is on the field";
    colours = graph.Apply(colours, move);
  }
  EXPECT_EQ(std::set<int>(colours.begin(), colours.end()).size(), 1u);
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class MoveSolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(MoveSolverCases, FindsTheFewestMovesAndAPlanThatEndsInOneColour) {
  const Case& c = GetParam();
  const BlobGraph graph = BlobGraph::FromBlobs(c.colours, c.touching);
  const SolveResult result = MoveSolver(graph).Solve(std::chrono::seconds(5));
  ASSERT_TRUE(result.solved);
  EXPECT_EQ(static_cast<int>(result.moves.size()), c.fewest);
  EXPECT_EQ(result.lowerBound, c.fewest);
  ExpectPlanEndsInOneColour(graph, c.colours, result.moves);
}

INSTANTIATE_TEST_SUITE_P(Graphs, MoveSolverCases, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// The fewest moves by plain breadth-first search over every colouring, every blob and every
// colour on the field: slow, but plainly exact.
int FewestByBreadthFirst(const BlobGraph& graph, const std::vector<int>& start) {
  std::set<std::vector<int>> seen{start};
  std::vector<std::vector<int>> layer{start};
  for (int moves = 0;; ++moves) {
    std::vector<std::vector<int>> next;
    for (const auto& colours : layer) {
      if (std::set<int>(colours.begin(), colours.end()).size() == 1) return moves;
      for (int blob = 0; blob < static_cast<int>(colours.size()); ++blob)
        for (int to : std::set<int>(colours.begin(), colours.end()))
          if (to != colours[blob])
            if (auto after = graph.Apply(colours, {blob, colours[blob], to}); seen.insert(after).second)
              next.push_back(after);
    }
    layer = std::move(next);
  }
}

struct RandomGraph {
  std::vector<int> colours;
  BlobGraph graph;
};

// `n` blobs of up to `palette` colours: a random forest (each blob joined to an earlier one with
// probability `joined`) and about `extra` * n more touching pairs.
RandomGraph MakeRandomGraph(std::mt19937& random, int n, int palette, double joined, double extra) {
  RandomGraph made;
  made.colours.resize(n);
  for (int& c : made.colours) c = std::uniform_int_distribution<int>(0, palette - 1)(random);
  std::vector<std::pair<int, int>> touching;
  for (int b = 1; b < n; ++b)
    if (std::bernoulli_distribution(joined)(random))
      touching.emplace_back(std::uniform_int_distribution<int>(0, b - 1)(random), b);
  for (int more = static_cast<int>(extra * n * std::uniform_real_distribution<double>(0, 1)(random)); more > 0;
       --more) {
    const int a = std::uniform_int_distribution<int>(0, n - 1)(random),
              b = std::uniform_int_distribution<int>(0, n - 1)(random);
    if (a != b) touching.emplace_back(a, b);
  }
  made.graph = BlobGraph::FromBlobs(made.colours, touching);
  return made;
}

TEST(MoveSolverTest, FindsWhatEveryColouringTriedFindsOnSmallRandomGraphs) {
  // Mostly connected graphs, and some in pieces (the moves a piece needs on its own and the shared
  // last colour are where a bound or a pruning goes wrong first).
  std::mt19937 random(11);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = std::uniform_int_distribution<int>(2, 9)(random);
    const int palette = std::uniform_int_distribution<int>(2, 4)(random);
    const RandomGraph made = MakeRandomGraph(random, n, palette, trial % 4 == 0 ? 0.7 : 1.0, 1.0);
    const int fewest = FewestByBreadthFirst(made.graph, made.colours);
    const MoveSolver solver(made.graph);
    EXPECT_LE(solver.StartBound(), fewest) << "trial " << trial;
    const SolveResult result = solver.Solve(std::chrono::seconds(5));
    ASSERT_TRUE(result.solved) << "trial " << trial;
    EXPECT_EQ(static_cast<int>(result.moves.size()), fewest) << "trial " << trial;
    ExpectPlanEndsInOneColour(made.graph, made.colours, result.moves);
  }
}

TEST(MoveSolverTest, AgreesWithTheColouringSearchOnLargerRandomGraphs) {
  // Graphs like settled fields (each blob touching a few others), too large for breadth-first
  // search; a table of 64 entries makes the search forget and open states again, which must
  // cost time only.
  std::mt19937 random(5);
  for (int trial = 0; trial < 60; ++trial) {
    const int n = std::uniform_int_distribution<int>(12, 22)(random);
    const int palette = std::uniform_int_distribution<int>(3, 5)(random);
    const RandomGraph made = MakeRandomGraph(random, n, palette, 1.0, 0.6);
    const SolveResult plain = ColouringSolver(made.graph).Solve(std::chrono::seconds(20));
    ASSERT_TRUE(plain.solved) << "trial " << trial;
    for (std::size_t entries : {MoveSolver::kDefaultTableEntries, std::size_t{64}}) {
      const SolveResult result = MoveSolver(made.graph, entries).Solve(std::chrono::seconds(20));
      ASSERT_TRUE(result.solved) << "trial " << trial << ", table of " << entries;
      EXPECT_EQ(result.moves.size(), plain.moves.size()) << "trial " << trial << ", table of " << entries;
      ExpectPlanEndsInOneColour(made.graph, made.colours, result.moves);
    }
  }
}

TEST(MoveSolverTest, AMoveRecoloursTheBlobWithEveryBlobOfItsColourJoinedToIt) {
  // 0 and 2 share colour 0 but only touch through 1; 3 (colour 0) touches 0 directly.
  const BlobGraph graph = BlobGraph::FromBlobs({0, 1, 0, 0}, {{0, 1}, {1, 2}, {0, 3}});
  EXPECT_EQ(graph.RegionOf({0, 1, 0, 0}, 3), (std::vector<int>{0, 3}));
  EXPECT_EQ(graph.Apply({0, 1, 0, 0}, {3, 0, 1}), (std::vector<int>{1, 1, 0, 1}));
}

TEST(MoveSolverTest, WhenTheTimeIsOverGivesTheBestPlanFoundAndAProvenLowerBound) {
  std::mt19937 random(3);
  std::vector<int> colours;
  for (int i = 0; i < 60; ++i) colours.push_back(std::uniform_int_distribution<int>(0, 5)(random));
  std::vector<std::pair<int, int>> touching;
  for (int i = 0; i < 60; ++i)  // a strip two blobs wide
    for (int j : {i + 1, i + 2, i + 3})
      if (j < 60 && (j != i + 1 || i % 2 == 0)) touching.emplace_back(i, j);
  const BlobGraph graph = BlobGraph::FromBlobs(colours, touching);
  const SolveResult result = MoveSolver(graph).Solve(std::chrono::milliseconds(0));
  EXPECT_FALSE(result.solved);
  EXPECT_GE(result.lowerBound, MoveSolver(graph).StartBound());
  EXPECT_GT(static_cast<int>(result.moves.size()), result.lowerBound);
  ExpectPlanEndsInOneColour(graph, colours, result.moves);
}

TEST(MoveSolverTest, AFieldOfMoreRegionsThanItTakesIsRefusedByName) {
  std::vector<int> colours;
  for (int i = 0; i <= MoveSolver::kMostRegions; ++i) colours.push_back(i % 2);
  const BlobGraph graph = BlobGraph::FromBlobs(colours, Path(static_cast<int>(colours.size())));
  try {
    MoveSolver(graph).Solve(std::chrono::seconds(1));
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "a field of 129 regions is more than the 128 the solver takes");
  }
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
