// The simple strategies of the difficulty audit on small blob graphs whose plays are known.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/MoveSolver.h"
#include "game/LevelTools/StrategyPlay.h"

using namespace Tovik::Pigmora::LevelTools;

namespace {

std::vector<std::pair<int, int>> Path(int n) {
  std::vector<std::pair<int, int>> edges;
  for (int i = 1; i < n; ++i) edges.emplace_back(i - 1, i);
  return edges;
}

// A hub (blob 0) touching three arms of two blobs each: 0-1-2, 0-3-4, 0-5-6.
const std::vector<std::pair<int, int>> kStar = {{0, 1}, {1, 2}, {0, 3}, {3, 4}, {0, 5}, {5, 6}};

TEST(StrategyPlayTest, GreedyFromTheMiddleFloodsOutwardFromTheMiddleBlob) {
  // Arms coloured 1-2, 1-2, 1-2 around a hub of 0: the hub takes 1 then 2: two moves.
  const BlobGraph graph = BlobGraph::FromBlobs({0, 1, 2, 1, 2, 1, 2}, kStar);
  const StrategyPlay play(graph, 0);
  EXPECT_EQ(play.GreedyFromMiddle(10), 2);
  EXPECT_EQ(MoveSolver(graph).Solve(std::chrono::seconds(1)).moves.size(), 2u);
  // From the tip of an arm the same field takes longer.
  EXPECT_GT(StrategyPlay(graph, 2).GreedyFromMiddle(10), 2);
}

TEST(StrategyPlayTest, GreedyTakesTheMoveThatJoinsTheMostDropsAndCanMissThePar) {
  // The greedy trap of the solver's cases: the hub touching three blobs draws greedy in.
  const BlobGraph trap = BlobGraph::FromBlobs({2, 1, 0, 1, 2, 1, 2}, {{0, 1}, {0, 2}, {0, 3}, {1, 6}, {2, 4}, {4, 5}});
  const int par = static_cast<int>(MoveSolver(trap).Solve(std::chrono::seconds(1)).moves.size());
  EXPECT_EQ(par, 3);
  EXPECT_GT(StrategyPlay(trap, 0).Greedy(20), par);
  // On a sandwich greedy joins both sides in one move.
  EXPECT_EQ(StrategyPlay(BlobGraph::FromBlobs({0, 1, 0}, Path(3)), 0).Greedy(20), 1);
}

TEST(StrategyPlayTest, AStrategyThatNeedsMoreThanTheLimitSaysSo) {
  std::vector<int> colours;
  for (int i = 0; i < 12; ++i) colours.push_back(i % 4);
  const BlobGraph graph = BlobGraph::FromBlobs(colours, Path(12));
  EXPECT_EQ(StrategyPlay(graph, 0).Greedy(2), 3);
  EXPECT_EQ(StrategyPlay(graph, 0).GreedyFromMiddle(2), 3);
}

TEST(StrategyPlayTest, RandomPlayWinsAsOftenAsTheBudgetAllows) {
  // Two blobs: any move wins. The path 0 1 0 1 0 needs two moves (the middle one joining three
  // blobs first): a budget of one never wins, and a budget of two wins some tries but not all.
  EXPECT_EQ(StrategyPlay(BlobGraph::FromBlobs({0, 1}, {{0, 1}}), 0).RandomWinRate(1, 200, 1), 1.0);
  const BlobGraph path = BlobGraph::FromBlobs({0, 1, 0, 1, 0}, Path(5));
  const StrategyPlay play(path, 2);
  EXPECT_EQ(play.RandomWinRate(1, 500, 1), 0.0);
  const double rate = play.RandomWinRate(2, 500, 1);
  EXPECT_GT(rate, 0.0);
  EXPECT_LT(rate, 1.0);
  EXPECT_EQ(play.RandomWinRate(2, 500, 1), rate) << "the same seed plays the same tries";
}

TEST(StrategyPlayTest, PiecesThatNeverTouchAreStillPlayedToOneColour) {
  // Two pieces, each of one colour: the smaller takes the colour of the larger.
  const BlobGraph graph = BlobGraph::FromBlobs({0, 1, 1}, {{1, 2}});
  const StrategyPlay play(graph, 0);
  EXPECT_EQ(play.Greedy(5), 1);
  EXPECT_EQ(play.GreedyFromMiddle(5), 1);
  EXPECT_EQ(play.RandomWinRate(1, 50, 3), 1.0);
}

TEST(StrategyPlayTest, AMiddleBlobOutsideTheFieldIsRefusedByName) {
  const BlobGraph graph = BlobGraph::FromBlobs({0, 1}, {{0, 1}});
  try {
    StrategyPlay(graph, 5);
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "the middle blob 5 is not a blob of the field");
  }
}

}  // namespace
