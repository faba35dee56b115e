// The swipe rule driven through whole headless frames.

#include <gtest/gtest.h>

#include "PlayfieldWorld.h"
#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/HintController.h"
#include "game/Hints/HintComponent.h"
#include "playfield/Drop.h"
#include "playfield/LinesTarget.h"
#include "player/Player.h"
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

TEST_F(InputRuleTest, MoveVibratesOnlyWhenThePlayerHasVibrationOn) {
  auto* player = Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IPlayerManager>()->LocalPlayer();
  player->SetIsVibrateOn(false);
  const int vibrations = Engine::Device::Current().Record().vibrations;
  world.Swipe(kBlob0, kBlob1);
  ASSERT_EQ(world.Moves(), 1);
  EXPECT_EQ(Engine::Device::Current().Record().vibrations, vibrations);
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

namespace {

// A two-step hint over the three blobs: blob 0 to blob 1, then blob 2 to blob 0.
class HintRuleTest : public InputRuleTest {
 protected:
  void SetUp() override {
    InputRuleTest::SetUp();
    Engine::SceneObject* holder = Engine::SceneObject::Create("Hint");
    auto marker = [&](const char* name, Vector3 at) {
      Engine::SceneObject* o = Engine::SceneObject::Create(name, holder);
      o->GetTransform().SetPosition(at);
      return &o->GetTransform();
    };
    hint = holder->AddComponent<Tovik::Pigmora::HintComponent>();
    hint->SetAddHintInfo({marker("S0", kBlob0), marker("E0", kBlob1)});
    hint->SetAddHintInfo({marker("S1", kBlob2), marker("E1", kBlob0)});
    auto* hints = world.Controller().HintController();
    hints->SetCurrentHintComponent(hint);
    hints->SetIsHintNowShowing(true);
  }
  Tovik::Pigmora::HintComponent* hint = nullptr;
};

TEST_F(HintRuleTest, OnlySwipesThatFollowTheStepMakeMoves) {
  auto* hints = world.Controller().HintController();
  // A press 4.5 or more from the step's start starts no swipe.
  world.Swipe(kBlob2, kBlob1);
  EXPECT_EQ(world.Moves(), 0);
  // A release 4.5 or more from the step's end makes no move.
  world.Swipe(kBlob0, kBlob2);
  EXPECT_EQ(world.Moves(), 0);
  EXPECT_EQ(hints->CurrentHint(), 0);
  world.Swipe(kBlob0, kBlob1);
  EXPECT_EQ(world.Moves(), 1);
  EXPECT_EQ(hints->CurrentHint(), 1);
  world.Frames(40);
  world.Swipe(kBlob2, kBlob0);
  EXPECT_EQ(world.Moves(), 2);
  // After the last step every swipe is allowed.
  EXPECT_FALSE(hints->IsHintNowShowing());
}

TEST_F(HintRuleTest, FollowedSwipeEndingOnItsOwnColourStillAdvancesTheHint) {
  auto* hints = world.Controller().HintController();
  // The step's end lies in the start colour's blob: no move, but the hint goes on.
  hint->SetDeleTeHintInfo(0);
  hint->HintInfos()[0].posEnd->SetPosition(kBlob2 + Vector3{0.9f, 0, 0});
  world.Swipe(kBlob2, kBlob2 + Vector3{0.9f, 0, 0});
  EXPECT_EQ(world.Moves(), 0);
  EXPECT_FALSE(hints->IsHintNowShowing());  // that was the only step left
}

TEST_F(InputRuleTest, SetDefaultPropertiesEndsASwipeWithoutAMove) {
  world.Press(kBlob0);
  world.Liquid().SetDefaultProperties();
  world.Release(kBlob1);
  EXPECT_EQ(world.Moves(), 0);
}

}  // namespace
