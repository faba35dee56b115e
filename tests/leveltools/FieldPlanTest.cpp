// Levels made in code, solved from their drops: the blob graph follows the level's foeRadius.y
// and the plan's positions lie in the blobs it recolours.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "game/LevelTools/FieldPlan.h"
#include "game/LevelTools/LevelField.h"
#include "game/Levels/Level.h"

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;

namespace {

// A cluster of four drops around (x, y), 0.8 apart.
void AddCluster(Level& level, float x, float y, int colour) {
  for (auto [dx, dy] : {std::pair{0.f, 0.f}, {0.8f, 0.f}, {0.f, 0.8f}, {0.8f, 0.8f}})
    level.drops.emplace_back(Engine::Vector3{x + dx, y + dy, 0}, colour, 0);
}

FieldPlan PlanOf(const Level& level) {
  return FieldPlan::Make(FieldOfLevel(level), level.foeRadius.y, std::chrono::seconds(5));
}

TEST(FieldPlanTest, ThreeBlobsInARowTakeTwoMovesEachReleasedInItsBlob) {
  Level level;  // foeRadius.y 2.2: neighbouring clusters are 2 apart at their nearest drops
  AddCluster(level, 0, 0, 0);
  AddCluster(level, 2.8f, 0, 1);
  AddCluster(level, 5.6f, 0, 2);
  const FieldPlan plan = PlanOf(level);
  ASSERT_EQ(plan.graph.Count(), 3);
  ASSERT_TRUE(plan.solved);
  ASSERT_EQ(plan.moves.size(), 2u);
  for (const PlannedMove& step : plan.moves) {
    bool inBlob = false;
    for (int d : plan.graph.Blobs()[step.move.blob].drops) inBlob |= level.drops[d].position == step.position;
    EXPECT_TRUE(inBlob) << "blob " << step.move.blob;
    EXPECT_EQ(plan.graph.Blobs()[step.move.blob].drops.size(), 4u);
  }
  // Each swipe starts on a drop that has the move's new colour after the moves before it.
  std::vector<int> colours = {0, 1, 2};
  for (const PlannedMove& step : plan.moves) {
    int pressedBlob = -1;
    for (int b = 0; b < plan.graph.Count(); ++b)
      for (int d : plan.graph.Blobs()[b].drops)
        if (level.drops[d].position == step.press) pressedBlob = b;
    ASSERT_GE(pressedBlob, 0);
    EXPECT_EQ(colours[pressedBlob], step.move.to);
    colours = plan.graph.Apply(colours, step.move);
  }
}

TEST(FieldPlanTest, TheLevelsWaveRadiusDecidesWhichDropsAreLinked) {
  Level level;
  AddCluster(level, 0, 0, 0);
  AddCluster(level, 3.8f, 0, 0);  // 3 from the first at the nearest
  AddCluster(level, 1.9f, 3.6f, 1);
  FieldPlan plan = PlanOf(level);
  EXPECT_EQ(plan.graph.Count(), 3) << "at 2.2 nothing is linked";
  EXPECT_TRUE(plan.graph.Blobs()[2].neighbours.empty());
  level.foeRadius.y = 3.1f;
  plan = PlanOf(level);
  ASSERT_EQ(plan.graph.Count(), 2) << "at 3.1 the two clusters of colour 0 are one blob";
  EXPECT_EQ(plan.graph.Blobs()[0].drops.size(), 8u);
  EXPECT_EQ(plan.graph.Blobs()[1].neighbours, (std::vector<int>{0}));
  EXPECT_EQ(plan.moves.size(), 1u);
}

TEST(FieldPlanTest, ALevelWithAGreedyTrapGetsItsFewestMoves) {
  // One drop per blob; a hub of colour 2 touches three blobs, but recolouring it first costs
  // a move: the fewest is 3.
  Level level;
  const std::vector<std::pair<Engine::Vector3, int>> blobs = {
      {{0, 0, 0}, 2}, {{2, 0, 0}, 1}, {{0, 2, 0}, 0}, {{-2, 0, 0}, 1}, {{0, 4, 0}, 1}, {{0, 6, 0}, 2}, {{4, 0, 0}, 2}};
  for (const auto& [position, colour] : blobs) level.drops.emplace_back(position, colour, 0);
  const FieldPlan plan = PlanOf(level);
  ASSERT_EQ(plan.graph.Count(), 7);
  EXPECT_EQ(plan.graph.Blobs()[0].neighbours, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(plan.solved);
  EXPECT_EQ(plan.moves.size(), 3u);
}

}  // namespace
