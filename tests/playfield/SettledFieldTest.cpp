// Loaded fields of 60 to 300 drops in 4 colours after they have settled: distinct blobs with
// gaps between colours, and screenshots of them (build/playfield_settled_<N>.png) to look at.
// The liquid surface of the settled 200-drop field looks as its reference picture does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "PlayfieldWorld.h"
#include "engine/render/Image.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/RenderSystem.h"
#include "playfield/Drop.h"
#include "playfield/Layout/BlobLayout.h"
#include "playfield/LiquidCompressible.h"

using Engine::Vector3;

namespace {

void SettleField(PlayfieldWorld& world, int count) {
  BlobLayout::Options options;
  options.count = count;
  options.colours = 4;
  // Start packed tighter and without gaps: the forces have to make them.
  options.spacing = 0.9f;
  options.gap = 0.0f;
  Tovik::Pigmora::Level level;
  level.drops = BlobLayout::Make(options);
  world.Start(level);
  world.Frames(300);
}

}  // namespace

class SettledFieldTest : public ::testing::TestWithParam<int> {};

TEST_P(SettledFieldTest, BlobsKeepGapsBetweenColoursAndTheFieldIsDrawn) {
  PlayfieldWorld world;
  SettleField(world, GetParam());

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

TEST(SettledFieldLook, TheSurfaceOfTheSettled200DropFieldLooksAsItsReference) {
  PlayfieldWorld world;
  SettleField(world, 200);
  std::string error;
  auto render = Engine::RenderSystem::CreateHeadless(&error);
  ASSERT_TRUE(render) << error;
  render->RenderFrame();
  const auto* surface = world.Liquid().Object().GetComponentInChildren<Engine::LiquidRenderer>();
  ASSERT_NE(surface, nullptr);
  Engine::Image drawn;
  drawn.width = surface->Field().Width();
  drawn.height = surface->Field().Height();
  const std::size_t bytes = static_cast<std::size_t>(drawn.width) * drawn.height * 4;
  drawn.rgba.assign(surface->SurfacePixels(), surface->SurfacePixels() + bytes);
  EXPECT_TRUE(drawn.SavePng(PIGMORA_BINARY_DIR "/playfield_settled_200_surface.png", &error)) << error;

  Engine::Image reference;
  ASSERT_TRUE(Engine::Image::LoadPng(PIGMORA_TESTDATA_DIR "/looks/settled_200_surface.png", reference, &error))
      << error;
  ASSERT_EQ(drawn.width, reference.width);
  ASSERT_EQ(drawn.height, reference.height);
  // Rounding may move a channel by a step or two; a changed look moves many by far more.
  int worst = 0, off = 0;
  for (std::size_t k = 0; k < drawn.rgba.size(); ++k) {
    const int d = std::abs(drawn.rgba[k] - reference.rgba[k]);
    worst = std::max(worst, d);
    off += d > 2 ? 1 : 0;
  }
  EXPECT_LE(worst, 8) << "see build/playfield_settled_200_surface.png";
  EXPECT_LE(off, static_cast<int>(drawn.rgba.size() / 1000)) << "channels more than 2 off";
}
