// The blob graph of a field: same-colour drops closer than the link radius form one blob,
// blobs touch when any of their drops are that close, and nothing at or beyond it links.
#include <gtest/gtest.h>

#include <vector>

#include "game/LevelTools/BlobGraph.h"

using namespace Tovik::Pigmora::LevelTools;

namespace {

TEST(BlobGraphTest, ChainsOfCloseSameColourDropsAreOneBlobAndCloseFoesTouch) {
  const std::vector<FieldDrop> field = {
      {{0, 0, 0}, 0},    {{2, 0, 0}, 0},  // one blob by a link of 2
      {{4, 0, 0}, 1},                     // touches the first blob's second drop
      {{8, 0, 0}, 0},                     // 4 from drop 2: alone
      {{2, 2.2f, 0}, 1},                  // exactly at the radius from drop 1: no link
  };
  const BlobGraph graph = BlobGraph::FromField(field, 2.2f);
  ASSERT_EQ(graph.Count(), 4);
  EXPECT_EQ(graph.Blobs()[0].drops, (std::vector<int>{0, 1}));
  EXPECT_EQ(graph.Blobs()[0].neighbours, (std::vector<int>{1}));
  EXPECT_EQ(graph.Blobs()[1].colour, 1);
  EXPECT_EQ(graph.Blobs()[1].neighbours, (std::vector<int>{0}));
  EXPECT_TRUE(graph.Blobs()[2].neighbours.empty());
  EXPECT_TRUE(graph.Blobs()[3].neighbours.empty());
  EXPECT_EQ(graph.Blobs()[3].drops, (std::vector<int>{4}));
}

TEST(BlobGraphTest, TheCentralDropIsTheOneNearestTheBlobsMean) {
  const std::vector<FieldDrop> field = {{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{2.5f, 0, 0}, 0}};
  const BlobGraph graph = BlobGraph::FromField(field, 2.2f);
  ASSERT_EQ(graph.Count(), 1);
  EXPECT_EQ(graph.CentralDrop(0, field), 1);
}

}  // namespace
