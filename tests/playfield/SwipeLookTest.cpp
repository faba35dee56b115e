// What a swipe and the colour symbols look like, through whole headless frames: the press
// highlight and the swipe stroke from the frame of the press, and one symbol per blob that
// follows the blobs as they merge. None of it changes a rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PlayfieldWorld.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "player/Player.h"
#include "playfield/Drop.h"
#include "playfield/Effects/ColourSymbols.h"
#include "playfield/Effects/SwipeStroke.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/Settings.h"

using Engine::Vector3;
using Tovik::Pigmora::Level;

namespace {

// 3 x 3 square blobs of the given colours, their left edges at the given x, no forces.
Level Blobs(const std::vector<std::pair<float, int>>& blobs) {
  Level level;
  for (const auto& [left, colour] : blobs)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) level.drops.emplace_back(Vector3{left + x, -1.0f + y, 0}, colour, 0);
  level.repelForse = 0;
  level.foeForce = 0;
  level.boundForce = 0;
  return level;
}

Tovik::Pigmora::Player& Player() {
  return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>()->LocalPlayer();
}

Engine::Color ColourOfItem(const Drop& drop) { return drop.settings->Item(drop.colourSet, drop.colour).color; }

bool Brighter(Engine::Color a, Engine::Color b) { return a.r + a.g + a.b > b.r + b.g + b.b + 0.1f; }

TEST(SwipeLookTest, TheStartBlobBrightensAndTheStrokeShowsFromThePressUntilTheButtonGoesUp) {
  PlayfieldWorld world;
  world.Start(Blobs({{-8, 0}, {-2, 1}}), 5);
  world.SetRunning(true);
  world.Frames(2);
  SwipeStroke* stroke = world.Liquid().swipeStroke;
  ASSERT_NE(stroke, nullptr);
  const std::vector<int> colours = world.Colours();

  world.Press({-7, 0, 0});  // one frame: the press
  EXPECT_TRUE(stroke->IsShown());
  EXPECT_TRUE(stroke->Object().ActiveInHierarchy());
  for (const Drop* drop : world.Drops()) {
    if (drop->colour == 0)
      EXPECT_TRUE(Brighter(drop->sr->color, ColourOfItem(*drop)));
    else
      EXPECT_EQ(drop->sr->color, ColourOfItem(*drop)) << "only the start blob lights";
  }
  world.Frames(5);
  EXPECT_TRUE(stroke->IsShown());

  world.Release({-7, 0, 0});  // on the start colour: no move
  world.Frames(1);
  EXPECT_FALSE(stroke->IsShown());
  for (const Drop* drop : world.Drops()) EXPECT_EQ(drop->sr->color, ColourOfItem(*drop));
  EXPECT_EQ(world.Colours(), colours);
  EXPECT_EQ(world.Moves(), 0);
}

TEST(SwipeLookTest, OneSymbolPerBlobFollowsTheBlobsAsTheyMerge) {
  PlayfieldWorld world;
  // Blobs 0 and 1 touch; blob 2 stands apart.
  world.Start(Blobs({{-8, 0}, {-4.5f, 1}, {4, 2}}), 5);
  world.SetRunning(true);
  auto* symbols = world.Liquid().Object().GetComponentInChildren<ColourSymbols>();
  ASSERT_NE(symbols, nullptr);
  world.Frames(2);
  EXPECT_TRUE(symbols->ShownSymbols().empty()) << "off until the player turns them on";

  Player().SetIsColourSymbolsOn(true);
  world.Frames(1);
  auto colours = [&] {
    std::vector<int> c;
    for (const auto& shown : symbols->ShownSymbols()) c.push_back(shown.colour);
    std::sort(c.begin(), c.end());
    return c;
  };
  ASSERT_EQ(colours(), (std::vector<int>{0, 1, 2}));
  EXPECT_NEAR(symbols->ShownSymbols()[0].position.x, -7, 1e-4);  // the centre of blob 0

  world.Swipe({-7, 0, 0}, {-3.5f, 0, 0});  // blob 1 takes colour 0 and joins blob 0
  world.Frames(60);
  ASSERT_EQ(colours(), (std::vector<int>{0, 2}));
  EXPECT_NEAR(symbols->ShownSymbols()[0].position.x, (-7 - 3.5f) / 2, 1e-3) << "the merged blob's centre";

  Player().SetIsColourSymbolsOn(false);
  world.Frames(1);
  EXPECT_TRUE(symbols->ShownSymbols().empty());
}

}  // namespace
