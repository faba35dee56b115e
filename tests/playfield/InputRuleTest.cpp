// The swipe rule driven through whole headless frames.

#include <gtest/gtest.h>

#include "PlayfieldWorld.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "playfield/Drop.h"
#include "playfield/LinesTarget.h"
#include "playfield/LiquidCompressible.h"

using Engine::Vector3;
using Tovik::Pigmora::DropInfo;
using Tovik::Pigmora::Level;

namespace {

// Three small square blobs in a row, colours 0 | 1 | 2, 4 units apart edge to edge.
Level ThreeBlobs() {
  Level level;
  for (int blob = 0; blob < 3; ++blob)
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) level.drops.emplace_back(Vector3{-8.0f + blob * 6.0f + x, -1.0f + y, 0}, blob, 0);
  // No forces: the blobs stay where they are (the rule, not the liquid, is under test).
  level.repelForse = 0;
  level.foeForce = 0;
  level.boundForce = 0;
  return level;
}
const Vector3 kBlob0{-7, 0, 0}, kBlob1{-1, 0, 0}, kBlob2{5, 0, 0};

class InputRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.Start(ThreeBlobs(), 5);
    world.SetRunning(true);
    world.Frames(2);
  }
  int CountOf(int colour) const {
    int n = 0;
    for (int c : world.Colours()) n += c == colour;
    return n;
  }
  PlayfieldWorld world;
};

TEST_F(InputRuleTest, SwipeMakesOneMoveAndTheWaveTakesTheWholeBlob) {
  const int vibrations = Engine::Device::Current().Record().vibrations;
  world.Press(kBlob0);
  EXPECT_EQ(world.Liquid().LastUsedColor(), 0);
  world.Release(kBlob0);
  world.Swipe(kBlob0, kBlob1);
  EXPECT_EQ(world.Moves(), 1);
  EXPECT_EQ(world.Sounds(), 1);
  EXPECT_EQ(Engine::Device::Current().Record().vibrations, vibrations + 1);
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 4);
  EXPECT_EQ(CountOf(0), 10);  // the released-on drop, at once
  EXPECT_FALSE(world.Liquid().painterFX->isActive);
  world.Frames(60);
  EXPECT_EQ(CountOf(0), 18);
  EXPECT_EQ(CountOf(2), 9);
}

TEST_F(InputRuleTest, ReleaseOnTheStartColourMakesNoMove) {
  world.Swipe(kBlob0, kBlob0 + Vector3{0.9f, 0.9f, 0});
  world.Frames(30);
  EXPECT_EQ(world.Moves(), 0);
  EXPECT_EQ(CountOf(0), 9);
  EXPECT_EQ(world.Controller().CurrentMoveController()->CurrentStep(), 5);
  // The swipe is still pressed as far as the painter is concerned until its next check.
  EXPECT_TRUE(world.Liquid().HintMouseDownCheck());
}

TEST_F(InputRuleTest, SecondReleaseWithinTheCooldownMakesNoMove) {
  world.Swipe(kBlob0, kBlob1, 2);
  ASSERT_EQ(world.Moves(), 1);
  world.Swipe(kBlob2, kBlob0, 2);  // 6 frames after the move
  EXPECT_EQ(world.Moves(), 1);
  world.Frames(30);  // past 0.5 s
  world.Swipe(kBlob2, kBlob0, 2);
  EXPECT_EQ(world.Moves(), 2);
}

TEST_F(InputRuleTest, NoMovesLeftIgnoresPressesAndReleases) {
  world.Controller().CurrentMoveController()->StartLevelSteps(1);
  world.Swipe(kBlob0, kBlob1);
  ASSERT_EQ(world.Moves(), 1);
  ASSERT_TRUE(world.Controller().CurrentMoveController()->IsStepsEnd());
  world.Frames(40);
  world.Press(kBlob2);
  EXPECT_EQ(world.Liquid().LastUsedColor(), 0);  // the press picked nothing
  EXPECT_FALSE(world.Liquid().painterFX->isActive);
  world.Release(kBlob0);
  EXPECT_EQ(world.Moves(), 1);
}

TEST_F(InputRuleTest, ReleaseOverAColliderThatIsNoDropMakesNoMove) {
  Engine::SceneObject* wall = Engine::SceneObject::Create("Wall");
  wall->GetTransform().SetPosition({-1, 2.5f, 0});
  auto* box = wall->AddComponent<Engine::BoxCollider2D>();
  box->SetTag("Wall");
  world.Frames(1);
  // Right next to the blob of colour 1 (within the touch zone), but over the wall.
  world.Swipe(kBlob0, {-1, 2.5f, 0});
  EXPECT_EQ(world.Moves(), 0);
  world.Frames(40);
  world.Swipe(kBlob0, {0, 1.5f, 0});  // beside the wall: a move
  EXPECT_EQ(world.Moves(), 1);
}

TEST_F(InputRuleTest, ReleaseFarFromEveryDropMakesNoMove) {
  world.Swipe(kBlob0, {-1, -6, 0});
  EXPECT_EQ(world.Moves(), 0);
}

TEST_F(InputRuleTest, PressFarFromEveryDropPicksTheNearestColour) {
  world.Press({12, 9, 0});
  EXPECT_EQ(world.Liquid().LastUsedColor(), 2);
  EXPECT_EQ(world.Liquid().ColorSetNum(), 0);
}

TEST_F(InputRuleTest, NothingStartsAfterTheLevelIsWon) {
  world.Controller().LevelController()->SetIsWin(true);
  world.Swipe(kBlob0, kBlob1);
  EXPECT_EQ(world.Moves(), 0);
  EXPECT_FALSE(world.Liquid().painterFX->isActive);
}

TEST(GetClosestTest, EarliestDropWinsATie) {
  PlayfieldWorld world;
  Level level;
  level.drops = {DropInfo({-1, 0, 0}, 0, 0), DropInfo({1, 0, 0}, 1, 0), DropInfo({0, 1, 0}, 2, 0)};
  world.Start(level);
  world.SetRunning(false);
  EXPECT_EQ(world.Liquid().GetClosest({0, 0, 0}), world.Drops()[0]);
  EXPECT_EQ(world.Liquid().GetClosest({0, -0.01f, 0}), world.Drops()[0]);
  EXPECT_EQ(world.Liquid().GetClosest({0.01f, 0, 0}), world.Drops()[1]);
  // The distance is three-dimensional.
  EXPECT_EQ(world.Liquid().GetClosest({0, 0.6f, 0}), world.Drops()[2]);
  world.Liquid().ClearLevel();
  EXPECT_EQ(world.Liquid().GetClosest({0, 0, 0}), nullptr);
}

}  // namespace
