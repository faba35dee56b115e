// Loaded fields of 60 to 300 drops in 4 colours after they have settled: distinct blobs with
// gaps between colours, and screenshots of them (build/playfield_settled_<N>.png) to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "PlayfieldWorld.h"
#include "engine/render/RenderSystem.h"
#include "playfield/Drop.h"
#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"

using Engine::Vector3;

class SettledFieldTest : public ::testing::TestWithParam<int> {};

TEST_P(SettledFieldTest, BlobsKeepGapsBetweenColoursAndTheFieldIsDrawn) {
  PlayfieldWorld world;
  BlobLayout::Options options;
  options.count = GetParam();
  options.colours = 4;
  // Start packed tighter and without gaps: the forces have to make them.
  options.spacing = 0.9f;
  options.gap = 0.0f;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  world.Start(level);
  world.Frames(300);

  // Nearest same-colour neighbour against nearest other-colour drop, over the field.
  float sameSum = 0, gapMin = std::numeric_limits<float>::max();
  const int n = static_cast<int>(world.Drops().size());
  for (int i = 0; i < n; ++i) {
    float same = std::numeric_limits<float>::max();
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      const float d = Vector3::Distance(world.PositionOf(i), world.PositionOf(j));
      if (world.Drops()[i]->colour == world.Drops()[j]->colour)
        same = std::min(same, d);
      else
        gapMin = std::min(gapMin, d);
    }
    sameSum += same;
  }
  const float sameMean = sameSum / n;
  EXPECT_GT(gapMin, sameMean * 1.2f) << "same-colour spacing " << sameMean << ", closest other colour " << gapMin;
  // Everything stays near the bound circle.
  for (int i = 0; i < n; ++i) EXPECT_LT(world.PositionOf(i).Magnitude(), 16.0f);

  std::string error;
  auto render = Engine::RenderSystem::CreateHeadless(&error);
  ASSERT_TRUE(render) << error;
  render->RenderFrame();
  const std::string file = PIGMORA_BINARY_DIR "/playfield_settled_" + std::to_string(GetParam()) + ".png";
  EXPECT_TRUE(render->SaveScreenshot(file, &error)) << error;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettledFieldTest, ::testing::Values(60, 200, 300));
