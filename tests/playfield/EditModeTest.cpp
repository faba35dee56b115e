// The playfield's edit mode through whole headless frames: the O key switches it and the
// cursor; presses paint and erase instead of making moves; in one frame the erase comes before
// the paint; Shift turns both buttons into brushes; the erase circle is open at its radius;
// MinusDrop takes the oldest drop; Shift+S writes the live layout into the level to save, or
// only logs without one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayfieldWorld.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "playfield/Cursor.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"

using Engine::Input;
using Engine::KeyCode;
using Engine::Vector3;
using Tovik::Pigmora::DropInfo;
using Tovik::Pigmora::Level;

namespace {

// Drops that stay where they are put: no forces.
Level StillDrops(std::vector<DropInfo> drops) {
  Level level;
  level.drops = std::move(drops);
  level.repelForse = 0;
  level.foeForce = 0;
  level.boundForce = 0;
  return level;
}

class EditModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _log = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override { Engine::Log::RemoveListener(_log); }

  void Start(std::vector<DropInfo> drops) {
    world.Start(StillDrops(std::move(drops)), 5);
    world.Frames(2);
  }
  // A key tapped: down in one frame, up in the next.
  void Tap(KeyCode key) {
    Input::Current().QueueKey(key, true);
    world.Frames(1);
    Input::Current().QueueKey(key, false);
    world.Frames(1);
  }
  void EditMode() {
    Tap(KeyCode::O);
    ASSERT_TRUE(world.Liquid().editMode);
  }
  // Both buttons in the same frame, at `at`.
  void BothButtons(Vector3 at) {
    world.PointAt(at);
    Input::Current().QueueMouseButton(0, true);
    Input::Current().QueueMouseButton(1, true);
    world.Frames(1);
    Input::Current().QueueMouseButton(0, false);
    Input::Current().QueueMouseButton(1, false);
    world.Frames(1);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Drop* d : world.Drops()) names.push_back(d->Object().Name());
    return names;
  }

  PlayfieldWorld world;
  std::vector<std::string> log;

 private:
  int _log = 0;
};

TEST_F(EditModeTest, OSwitchesItAndTheCursorAndPressesPaintInsteadOfMoving) {
  Start({DropInfo({-3, 0, 0}, 0, 0), DropInfo({3, 0, 0}, 1, 0)});
  const Cursor* cursor = world.Liquid().cursor;
  EXPECT_FALSE(cursor->Object().ActiveSelf());
  EditMode();
  EXPECT_TRUE(cursor->Object().ActiveSelf());
  // A swipe from one colour to the other: no move, a drop painted where the press was.
  world.Swipe({-1, 2, 0}, {3, 0, 0});
  EXPECT_EQ(world.Moves(), 0);
  ASSERT_EQ(world.Drops().size(), 3u);
  EXPECT_NEAR(world.PositionOf(2).x, -1.f, 0.05f);
  EXPECT_EQ(world.Colours(), (std::vector<int>{0, 1, 0}));
  // The cursor follows the pointer at the size of the drop a click adds.
  EXPECT_NEAR(cursor->GetTransform().Position().x, 3.f, 0.05f);
  EXPECT_EQ(cursor->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  Tap(KeyCode::O);
  EXPECT_FALSE(world.Liquid().editMode);
  EXPECT_FALSE(cursor->Object().ActiveSelf());
}

TEST_F(EditModeTest, InOneFrameTheEraseComesBeforeThePaint) {
  Start({DropInfo({0, 0, 0}, 1, 0), DropInfo({4, 0, 0}, 1, 0)});
  EditMode();
  BothButtons({0, 0, 0});
  // The old drop (colour 1) went and the new one (the paint colour, 0) stayed: painted after
  // the erase, it was not erased.
  EXPECT_EQ(world.Colours(), (std::vector<int>{1, 0}));
  EXPECT_EQ(world.PositionOf(0), (Vector3{4, 0, 0}));
  EXPECT_EQ(world.PositionOf(1), (Vector3{0, 0, 0}));
}

TEST_F(EditModeTest, ShiftTurnsBothButtonsIntoBrushes) {
  Start({DropInfo({-6, 0, 0}, 0, 0)});
  EditMode();
  // Held without Shift: one drop for one press however long it is held.
  world.PointAt({0, 4, 0});
  Input::Current().QueueMouseButton(0, true);
  world.Frames(5);
  Input::Current().QueueMouseButton(0, false);
  world.Frames(1);
  EXPECT_EQ(world.Drops().size(), 2u);
  // With Shift: a drop every frame the button is held, along the pointer's way.
  Input::Current().QueueKey(KeyCode::LeftShift, true);
  Input::Current().QueueMouseButton(0, true);
  for (int k = 0; k < 5; ++k) {
    world.PointAt({-4.f + 2.f * k, -4, 0});
    world.Frames(1);
  }
  Input::Current().QueueMouseButton(0, false);
  world.Frames(1);
  ASSERT_EQ(world.Drops().size(), 2u + 5u);
  // And the right button erases every frame, wherever the pointer goes.
  world.Liquid().eraseRadius = 0.5f;
  std::vector<Vector3> everyDrop;
  for (int k = 0; k < static_cast<int>(world.Drops().size()); ++k) everyDrop.push_back(world.PositionOf(k));
  Input::Current().QueueMouseButton(1, true);
  for (const Vector3& at : everyDrop) {
    world.PointAt(at);
    world.Frames(1);
  }
  Input::Current().QueueMouseButton(1, false);
  Input::Current().QueueKey(KeyCode::LeftShift, false);
  world.Frames(1);
  EXPECT_TRUE(world.Drops().empty());
}

TEST_F(EditModeTest, ADropExactlyAtTheEraseRadiusStays) {
  // The pointer at the screen's centre is exactly the world origin.
  Start({DropInfo({0.5f, 0, 0}, 0, 0), DropInfo({0, -0.49f, 0}, 0, 0), DropInfo({-0.6f, 0, 0}, 0, 0)});
  world.Liquid().eraseRadius = 0.5f;
  EditMode();
  world.PointAt({0, 0, 0});
  world.Frames(1);
  ASSERT_EQ(world.Liquid().GetMousePos(), (Vector3{0, 0, 0}));
  ASSERT_EQ((world.PositionOf(0) - Vector3{0, 0, 0}).SqrMagnitude(), 0.25f);
  Input::Current().QueueMouseButton(1, true);
  world.Frames(1);
  Input::Current().QueueMouseButton(1, false);
  world.Frames(1);
  ASSERT_EQ(world.Drops().size(), 2u);
  EXPECT_EQ(world.PositionOf(0), (Vector3{0.5f, 0, 0}));
  EXPECT_EQ(world.PositionOf(1), (Vector3{-0.6f, 0, 0}));
}

TEST_F(EditModeTest, MinusDropTakesTheOldestAndPlusDropAddsAtTheOrigin) {
  Start({DropInfo({-2, 0, 0}, 1, 0), DropInfo({0, 3, 0}, 2, 0), DropInfo({2, 0, 0}, 1, 0)});
  Drop* oldest = world.Drops().front();
  world.Liquid().MinusDrop();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Drop1", "Drop2"}));
  world.Liquid().PlusDrop();
  ASSERT_EQ(world.Drops().size(), 3u);
  EXPECT_EQ(world.Drops().back()->colour, 0);
  EXPECT_EQ(world.Drops().back()->colourSet, 0);
  EXPECT_EQ(world.PositionOf(2), (Vector3{0, 0, 0}));
  const Engine::ObjectHandle gone(&oldest->Object());
  world.Frames(1);
  EXPECT_FALSE(gone);
  world.Liquid().MinusDrop();
  world.Liquid().MinusDrop();
  world.Liquid().MinusDrop();
  world.Liquid().MinusDrop();  // nothing left: nothing happens
  EXPECT_TRUE(world.Drops().empty());
}

TEST_F(EditModeTest, CRecoloursTheNearestDropAndAnErasingColourRecoloursNothing) {
  Start({DropInfo({-2, 0, 0}, 0, 0), DropInfo({2, 0, 0}, 1, 0)});
  EditMode();  // the paint colour is 0: no press in play mode yet
  world.PointAt({1.5f, 0.5f, 0});
  Tap(KeyCode::C);
  EXPECT_EQ(world.Colours(), (std::vector<int>{0, 0}));
  world.Liquid().colour = -1;
  world.PointAt({-1.5f, 0, 0});
  Tap(KeyCode::C);
  EXPECT_EQ(world.Colours(), (std::vector<int>{0, 0}));
  // An erasing colour shows the erase circle and the left button erases.
  world.Liquid().eraseRadius = 0.75f;
  world.PointAt({-2, 0.5f, 0});
  Input::Current().QueueMouseButton(0, true);
  world.Frames(1);
  Input::Current().QueueMouseButton(0, false);
  world.Frames(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Drop1"}));
  EXPECT_FLOAT_EQ(world.Liquid().cursor->GetTransform().LocalScale().x, 0.75f);
}

TEST_F(EditModeTest, ShiftSWithNoLevelToSaveOnlyLogs) {
  Start({DropInfo({-2, 0, 0}, 0, 0), DropInfo({2, 1, 0}, 1, 0)});
  EditMode();
  ASSERT_FALSE(world.Liquid().levelToSave);
  const std::vector<int> colours = world.Colours();
  const Vector3 first = world.PositionOf(0);
  log.clear();
  Input::Current().QueueKey(KeyCode::LeftShift, true);
  Tap(KeyCode::S);
  Input::Current().QueueKey(KeyCode::LeftShift, false);
  world.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"<color=red>Set level asset to save<color>"}));
  EXPECT_EQ(world.Colours(), colours);
  EXPECT_EQ(world.PositionOf(0), first);
}

TEST_F(EditModeTest, ShiftSWritesTheLiveLayoutIntoTheLevelAndLeavesTheRestOfIt) {
  Start({DropInfo({-2, 0, 0}, 0, 0), DropInfo({2, 1, 0}, 1, 1)});
  auto target = std::make_shared<Level>();
  target->density = 0.6f;
  target->foeRadius = {1.7f, 2.5f};
  target->dropShapeID = 2;
  target->drops = {DropInfo({9, 9, 0}, 3, 0)};
  world.Liquid().levelToSave = target;
  EditMode();
  world.Liquid().PlusDrop();
  Input::Current().QueueKey(KeyCode::LeftShift, true);
  Tap(KeyCode::S);
  Input::Current().QueueKey(KeyCode::LeftShift, false);
  world.Frames(1);
  ASSERT_EQ(target->drops.size(), 3u);
  EXPECT_EQ(target->drops[0], DropInfo(world.PositionOf(0), 0, 0));
  EXPECT_EQ(target->drops[1], DropInfo(world.PositionOf(1), 1, 1));
  EXPECT_EQ(target->drops[2], DropInfo({0, 0, 0}, 0, 0));
  EXPECT_FLOAT_EQ(target->density, 0.6f);
  EXPECT_EQ(target->foeRadius, (Engine::Vector2{1.7f, 2.5f}));
  EXPECT_EQ(target->dropShapeID, 2);
  // A level the catalogue does not list has no file to go to: that is said, and play goes on.
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log.back().find("not written"), std::string::npos) << log.back();

  // With no drops the layout is an empty list; Shift+L brings the saved layout back.
  while (!world.Drops().empty()) world.Liquid().MinusDrop();
  world.Liquid().SaveLevel();
  EXPECT_TRUE(target->drops.empty());
}

TEST_F(EditModeTest, ShiftLLoadsTheLevelAgain) {
  Start({DropInfo({-2, 0, 0}, 0, 0), DropInfo({2, 1, 0}, 1, 0)});
  EditMode();
  world.Liquid().PlusDrop();
  world.Liquid().MinusDrop();
  Input::Current().QueueKey(KeyCode::LeftShift, true);
  Tap(KeyCode::L);
  Input::Current().QueueKey(KeyCode::LeftShift, false);
  world.Frames(1);
  EXPECT_EQ(world.Colours(), (std::vector<int>{0, 1}));
  EXPECT_EQ(world.PositionOf(0), (Vector3{-2, 0, 0}));
}

}  // namespace
