// The hint designer through the real frame loop and the panel's buttons: making a hint
// component and its steps, deleting steps, and playing the hand along them.
#include <gtest/gtest.h>

#include "DesignerWorld.h"
#include "designer/HintStepsDrawing.h"
#include "game/Hints/HintComponent.h"

using DesignerTest::DesignerWorld;
using Engine::Vector3;

namespace {

// Each test drives the hint editor of a freshly opened level through panel clicks, runs fixed 1/60
// s frames and reads the controller back. The points sit in one flat list, where step i owns entry
// 2i as its start and 2i + 1 as its end. Replacing or deleting the component empties that list,
// while the step number carries on. Playback moves one hand over the points, so the timing tests
// place them first and then count frames.
class HintControllerDesignerTest : public ::testing::Test {
 protected:
  DesignerWorld world;
  // Must stay declared after the world: members initialize in declaration order, and the world's
  // constructor runs the frame that starts the scene, so the controller exists by the time this
  // reference binds.
  Tovik::Designer::HintControllerDesigner& hints = world.Hints();

  std::vector<std::string> PointNames() const {
    std::vector<std::string> names;
    for (const auto* point : hints.AllHints()) names.push_back(point->Object().Name());
    return names;
  }
  // Sets step `i`'s points.
  void Place(std::size_t i, Vector3 start, Vector3 end) {
    hints.AllHints()[2 * i]->SetPosition(start);
    hints.AllHints()[2 * i + 1]->SetPosition(end);
  }
  Vector3 Hand() const { return hints.HintHand()->Position(); }
  bool HandShown() const { return hints.HintHand()->Object().ActiveSelf(); }
};

TEST_F(HintControllerDesignerTest, StepNamesContinueTheNumberingOfThePreviousComponent) {
  // Level 2's hint opened with two steps, numbered 0 and 1.
  EXPECT_EQ(PointNames(),
            (std::vector<std::string>{"Hint_0_StartPoint", "Hint_0_EndPoint", "Hint_1_StartPoint", "Hint_1_EndPoint"}));
  world.Click("btnCreateHint");
  EXPECT_TRUE(world.Logged("<color=blue>Delete last hintComponent object</color>"));
  EXPECT_TRUE(world.Logged("<color=blue>Create hintComponent object</color>"));
  ASSERT_NE(hints.HintObj(), nullptr);
  EXPECT_EQ(hints.HintObj()->Object().Name(), "HintLevel");
  EXPECT_TRUE(hints.HintObj()->HintInfos().empty());
  EXPECT_TRUE(hints.AllHints().empty());
  world.Click("btnAddStep");
  world.Click("btnAddStep");
  EXPECT_EQ(PointNames(),
            (std::vector<std::string>{"Hint_2_StartPoint", "Hint_2_EndPoint", "Hint_3_StartPoint", "Hint_3_EndPoint"}));
  ASSERT_EQ(hints.HintObj()->HintInfos().size(), 2u);
  // Index 1 is the second new step, so its ends must be entries 2 and 3 of the flat list. The
  // component and the list hold the same transforms, not copies.
  const auto& step = hints.HintObj()->HintInfos()[1];
  EXPECT_EQ(step.posStart, hints.AllHints()[2]);
  EXPECT_EQ(step.posEnd, hints.AllHints()[3]);
  EXPECT_EQ(step.posStart->Position(), (Vector3{0, 0, -1.5f}));
  // Compares addresses, because the point must hang under this very component's object and not
  // merely under one of the same name.
  EXPECT_EQ(&step.posStart->Object().Parent()->GetTransform(), &hints.HintObj()->GetTransform());
  EXPECT_EQ(world.Dump()["panel"]["txtHintInfo"], "Hint: 2 steps");
}

TEST_F(HintControllerDesignerTest, DeletingStepsDownToAnEmptyComponentAndNoFurther) {
  world.Click("btnCreateHint");
  world.Click("btnAddStep");
  const int numberAfterOne = hints.CurrentHint();
  world.Click("btnDeleteStep");
  ASSERT_NE(hints.HintObj(), nullptr) << "the component stays, empty";
  EXPECT_TRUE(hints.HintObj()->HintInfos().empty());
  EXPECT_TRUE(hints.AllHints().empty());
  EXPECT_EQ(hints.CurrentHint(), numberAfterOne - 1) << "the next step takes the deleted step's number";
  // The component is already empty here, so the counter must not drop a second time.
  world.Click("btnDeleteStep");
  EXPECT_EQ(hints.CurrentHint(), numberAfterOne - 1);
  world.Frames(1);
  auto* drawing = Engine::SceneObject::Find("HintDesigner")->GetComponent<Tovik::Designer::HintStepsDrawing>();
  EXPECT_EQ(drawing->VisibleLines(), 0);
  EXPECT_EQ(drawing->VisibleMarkers(), 0) << "an empty component draws nothing";

  // Without a component there is nothing to add to or delete from, and its points are gone
  // with it.
  world.Click("btnAddStep");
  hints.DeleteLastHintComponentObject();
  EXPECT_EQ(hints.HintObj(), nullptr);
  EXPECT_TRUE(hints.AllHints().empty());
  // Read after the deletion, so the final comparison judges just the two clicks below.
  const int number = hints.CurrentHint();
  world.Click("btnAddStep");
  world.Click("btnDeleteStep");
  EXPECT_TRUE(hints.AllHints().empty());
  EXPECT_EQ(hints.CurrentHint(), number);
}

TEST_F(HintControllerDesignerTest, TheHandSlidesAlongEachStepRestsAtItsEndAndHidesAfterTheLast) {
  world.Click("btnCreateHint");
  world.Click("btnAddStep");
  world.Click("btnAddStep");
  Place(0, {0, 0, -1.5f}, {3, 0, -1.5f});  // 3 units: half a second at 6 a second
  Place(1, {3, 2, -1.5f}, {3, 2, -1.5f});  // no length
  world.Click("btnShowHint");
  EXPECT_TRUE(world.Logged("Start hint"));
  EXPECT_TRUE(HandShown());
  // Reads false while a play runs and true once a new one may start, the reverse of what the name
  // suggests.
  EXPECT_FALSE(hints.IsHintShow());
  // At 6 units a second a frame covers 0.1, so 15 frames give 1.5 units. The click ran two frames
  // of its own, and the tolerance of 0.11 leaves room for one extra frame of travel.
  world.Frames(15);  // a quarter of a second: half way
  EXPECT_NEAR(Hand().x, 1.5f, 0.11f);
  EXPECT_FLOAT_EQ(Hand().y, 0);
  EXPECT_NEAR(hints.HintHand()->Rotation(), 0, 1e-4f) << "its right axis points along the step";
  // Now 35 frames after the click: past the 30 that 3 units take, yet still inside the rest.
  world.Frames(20);
  EXPECT_EQ(Hand(), (Vector3{3, 0, -1.5f})) << "at the end, resting";
  // The index already reads 1 while the hand still rests at the first step's end.
  EXPECT_EQ(hints.CurrentHintShow(), 1);
  // The step without length: the hand stands at its point for the rest, then the play ends.
  world.Frames(30);
  EXPECT_EQ(Hand(), (Vector3{3, 2, -1.5f}));
  EXPECT_TRUE(HandShown());
  world.Frames(40);
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(hints.IsHintShow()) << "a new play may start";
  EXPECT_EQ(world.Dump()["hint"]["handVisible"], false);
}

TEST_F(HintControllerDesignerTest, ShowHintsWhilePlayingOnlyLogsAndStopAllowsANewPlay) {
  world.Click("btnCreateHint");
  world.Click("btnAddStep");
  Place(0, {-3, 0, -1.5f}, {3, 0, -1.5f});  // a second long
  world.Click("btnShowHint");
  world.Frames(10);
  const Vector3 playing = Hand();
  // Emptied so that the exact comparison below sees just what the second click logs.
  world.log.clear();
  world.Click("btnShowHint");
  EXPECT_EQ(world.log,
            (std::vector<std::string>{"_isHintCanShow False", "_hintObj HintLevel (Tovik::Pigmora::HintComponent)",
                                      "_hintObj.HintInfos.Count 1"}));
  // The click's own two frames carry the hand further right. A restart would have put it back near
  // -3, left of the recorded position.
  EXPECT_GT(Hand().x, playing.x) << "the play goes on where it was";
  world.Click("btnStopHint");
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(hints.IsHintShow());
  const Vector3 stopped = Hand();
  world.Frames(5);
  EXPECT_EQ(Hand(), stopped) << "the play ended";
  world.log.clear();
  world.Click("btnShowHint");
  EXPECT_TRUE(world.Logged("Start hint"));
  // At most two frames have passed since the start, so the hand is at about -2.8 or less. Resuming
  // the stopped play would leave it near -1.8.
  EXPECT_LT(Hand().x, -2.5f) << "a new play from the first step's start";

  // Without a component, or with an empty one, nothing plays.
  world.Click("btnStopHint");
  hints.DeleteLastHintComponentObject();
  world.log.clear();
  // Called directly to log its state without a button. With no component the step count line is
  // absent, and the earlier stop is why the first line says True.
  hints.ShowHints();
  EXPECT_EQ(world.log, (std::vector<std::string>{"_isHintCanShow True", "_hintObj null"}));
  EXPECT_FALSE(HandShown());
}

TEST_F(HintControllerDesignerTest, StepsAreDrawnAndTheirPointsFollowADrag) {
  world.Frames(1);
  auto* drawing = Engine::SceneObject::Find("HintDesigner")->GetComponent<Tovik::Designer::HintStepsDrawing>();
  EXPECT_EQ(drawing->VisibleLines(), 2);
  EXPECT_EQ(drawing->VisibleMarkers(), 4);
  // Entry 1 is the first step's end. The position is copied, so it still holds the old place after
  // the drag.
  const Vector3 end = hints.AllHints()[1]->Position();
  world.Press(end);
  // The pointer moves and the button goes up in the same frame, so the drag must apply the last
  // movement before letting go.
  world.Release(end + Vector3{-1, 1.5f, 0});
  // Read through the step list that is drawn, which shows that it follows the transforms. The
  // small tolerance covers the trip through screen pixels and back.
  const Vector3 moved = hints.Steps()[0].posEnd;
  EXPECT_NEAR(moved.x, end.x - 1, 1e-3f);
  EXPECT_NEAR(moved.y, end.y + 1.5f, 1e-3f);
}

}  // namespace
