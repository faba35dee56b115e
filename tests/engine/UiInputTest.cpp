// Taps on widgets through the real path: pointer and button 0 queued on Engine::Input as the
// host does, latched by the frame's input phase, routed by the UI system.
#include <functional>

#include "engine/runtime/Subscription.h"
#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

// Replays taps and drags against widgets on a live canvas, then checks which handlers ran and
// where scrolled content or slider values ended up. The base fixture puts one 300 by 120 button at
// the centre of the screen and counts its clicks; the scrolling fixture hides that button and
// fills a viewport with a grid of fifteen others. Queued pointer state takes effect when a frame
// runs, so the tests move the pointer, run frames and only then read results. The handles of the
// click handlers are gathered in one set owned by the fixture.
class UiInputTest : public UiFixture {
 public:
  UiInputTest() {
    image = ImageWidget("Play", {540, 960}, {300, 120}, {0.2f, 0.6f, 0.2f, 1});
    button = image->Object().AddComponent<Button>();
    subscriptions += button->onClick.Add([this] { ++clicks; });
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
  Engine::SubscriptionSet subscriptions;
};

// One tap scenario. setUp may be null and otherwise runs once the button exists; clicks is the
// total expected after both press and release have been processed.
struct ClickCase {
  const char* name;
  std::function<void(UiInputTest&)> setUp;
  Vector2 press, release;
  int clicks;
};

class ClickCases : public UiInputTest, public ::testing::WithParamInterface<ClickCase> {};

// The press and the release may be at different points, because a click needs both to land on the
// same button. Extra frames after each step would expose a click that comes late or repeats.
TEST_P(ClickCases, ClickCountThroughTheFrameLoop) {
  const ClickCase& c = GetParam();
  if (c.setUp) c.setUp(*this);
  // Lets the change made by setUp, such as a new parent or blocker, go through a full frame before
  // the pointer arrives.
  RunFrames(1);
  Press(c.press);
  RunFrames(2);
  Release(c.release);
  RunFrames(2);
  EXPECT_EQ(clicks, c.clicks);
  // Holds for the zero-click cases too: a release over empty space or a blocker must still end the
  // press.
  EXPECT_FALSE(ui.Events().IsPressActive());
}

// The button covers x 390 to 690 and y 900 to 1020. kEdge is therefore 5 units inside its upper
// right corner, and kOutside is 180 units above its top edge.
const Vector2 kInside{540, 960}, kEdge{685, 1015}, kOutside{540, 1200};

INSTANTIATE_TEST_SUITE_P(
    Button, ClickCases,
    ::testing::Values(
        ClickCase{"PressAndReleaseInside", nullptr, kInside, kInside, 1},
        ClickCase{"ReleaseElsewhereOnTheButton", nullptr, kInside, kEdge, 1},
        ClickCase{"ReleasedOutside", nullptr, kInside, kOutside, 0},
        ClickCase{"PressedOutsideReleasedInside", nullptr, kOutside, kInside, 0},
        ClickCase{"ComponentDisabled", [](UiInputTest& t) { t.button->SetEnabled(false); }, kInside, kInside, 0},
        ClickCase{"NotInteractable", [](UiInputTest& t) { t.button->SetInteractable(false); }, kInside, kInside, 0},
        ClickCase{"ObjectInactive", [](UiInputTest& t) { t.button->Object().SetActive(false); }, kInside, kInside, 0},
        ClickCase{"ScaledToNothing",
                  [](UiInputTest& t) {
                    t.button->GetTransform().SetLocalScale({0, 0, 0});
                  },
                  kInside, kInside, 0},
        ClickCase{"BlockedByAnImageAbove",
                  [](UiInputTest& t) {
                    // Covers the whole screen and is fully transparent, yet still takes the tap:
                    // what blocks is being a raycast target, not being seen.
                    t.ImageWidget("Popup", {540, 960}, {1080, 1920}, {0, 0, 0, 0});
                  },
                  kInside, kInside, 0},
        ClickCase{"ImageAboveThatIsNoRaycastTarget",
                  [](UiInputTest& t) {
                    t.ImageWidget("Glow", {540, 960}, {1080, 1920})->SetRaycastTarget(false);
                  },
                  kInside, kInside, 1},
        ClickCase{"ImageBelowDoesNotBlock",
                  [](UiInputTest& t) {
                    // A new widget is drawn last and so lies on top. Moving it to the first
                    // sibling puts it behind the button, which then gets the tap.
                    t.ImageWidget("Page", {540, 960}, {1080, 1920})->Object().SetAsFirstSibling();
                  },
                  kInside, kInside, 1},
        ClickCase{"BlockerInAGroupThatLetsTapsThrough",
                  [](UiInputTest& t) {
                    auto* blocker = t.ImageWidget("Popup", {540, 960}, {1080, 1920});
                    // The group sits on the blocker itself and lets taps through, although the
                    // image is still a raycast target.
                    blocker->Object().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
                  },
                  kInside, kInside, 1},
        ClickCase{"UnderAGroupThatIsNotInteractable",
                  [](UiInputTest& t) {
                    SceneObject* panel = t.Widget("Panel", {540, 960}, {1080, 1920});
                    panel->AddComponent<CanvasGroup>()->SetInteractable(false);
                    // Keeping the world position leaves the button at (540, 960) under its new
                    // parent, so the tap still hits it and only the group can be what stops the
                    // click.
                    t.button->Object().SetParent(panel, true);
                  },
                  kInside, kInside, 0},
        ClickCase{"OnTheLabelOfTheButton",
                  [](UiInputTest& t) {
                    // The position counts from the parent's lower left corner, so (150, 60) is the
                    // centre of the 300 by 120 button. The tap lands on the label, which has no
                    // click handler, and must reach the button above it in the hierarchy.
                    auto* label = t.Widget("Label", {150, 60}, {200, 60}, &t.button->Object())->AddComponent<Text>();
                    label->SetText("Play");
                  },
                  kInside, kInside, 1}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(UiInputTest, PressAndReleaseWithinOneFrameClickOnce) {
  PointerTo(kInside);
  // Both edges are queued before a frame runs. Reading only the button's final state would show it
  // up and lose the tap.
  Input::Current().QueueMouseButton(0, true);
  Input::Current().QueueMouseButton(0, false);
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, ClickFiresInTheReleaseFrameAndOnlyOnce) {
  Press(kInside);
  EXPECT_EQ(clicks, 0);
  // Read before the release is sent, so it names the next frame to run. A click put off by even
  // one frame gives a different number, and the initial -1 stands for no click at all.
  const auto releaseFrame = Frame() + 1;
  std::int64_t clickedIn = -1;
  subscriptions += button->onClick.Add([&] { clickedIn = Frame(); });
  Release(kInside);
  EXPECT_EQ(clickedIn, releaseFrame);
  RunFrames(5);
  EXPECT_EQ(clicks, 1);
}

// The tint is kept apart from the image's own colour: the image is green, yet its tint goes back
// to white. SetInteractable changes the tint at once, as no frame runs before the checks.
TEST_F(UiInputTest, PressedTintShowsWhileHeldAndDisabledTintWhenNotInteractable) {
  Press(kInside);
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(image->Tint(), button->Colors().pressedColor);
  Release(kOutside);
  EXPECT_EQ(image->Tint(), button->Colors().normalColor);
  button->SetInteractable(false);
  EXPECT_EQ(image->Tint(), button->Colors().disabledColor);
  button->SetInteractable(true);
  EXPECT_EQ(image->Tint(), Color::White());
}

TEST_F(UiInputTest, DestroyingThePressedButtonMidPressIsHarmless) {
  Press(kInside);
  // The button and image pointers must not be used after this. The release that follows finds its
  // pressed target gone and must end the press without calling the handler.
  SceneObject::Destroy(&button->Object());
  RunFrames(1);
  Release(kInside);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(ui.Events().IsPressActive());
}

TEST_F(UiInputTest, ClickHandlerMayHideItsOwnButton) {
  // Deactivates the button from inside its own click event. The second tap then hits the same
  // spot, where no active button is left, so the count stays at 1.
  subscriptions += button->onClick.Add([this] { button->Object().SetActive(false); });
  Click(kInside);
  Click(kInside);
  EXPECT_EQ(clicks, 1);
}

// A list of level buttons in a scrolling panel: dragging scrolls without clicking, the
// content stops at its ends, a tap clicks, and buttons scrolled out of the viewport
// cannot be tapped through it.
class ScrollingListTest : public UiInputTest {
 public:
  ScrollingListTest() {
    button->Object().SetActive(false);
    viewportImage = ImageWidget("Viewport", {540, 960}, {600, 800}, {0.1f, 0.1f, 0.1f, 1});
    scroll = viewportImage->Object().AddComponent<ScrollRect>();
    SceneObject* content = SceneObject::Create("Content", &viewportImage->Object());
    contentRect = content->AddComponent<RectTransform>();
    // Stretches the content across the viewport and hangs it from the top edge. With a zero size
    // delta its width is the viewport's 600, while the grid sets the height.
    contentRect->SetAnchors({0, 1}, {1, 1});
    // A pivot on the top edge makes the content grow downwards as rows are added, and lets its
    // anchored y serve as the distance scrolled from the start.
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 0});
    contentRect->SetAnchoredPosition({0, 0});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({180, 180});
    grid->SetSpacing({20, 20});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
    grid->SetFitContent(LayoutGroup::Fit::Vertical);
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    scroll->SetContent(contentRect);
    for (int i = 0; i < 15; ++i) {  // 5 rows of 180 + 4 gaps of 20: 980 units tall
      auto* o = SceneObject::Create("Level" + std::to_string(i), content);
      o->AddComponent<RectTransform>();
      o->AddComponent<Image>();
      // The index is captured by value, so each handler reports its own button after the loop
      // variable has moved on.
      subscriptions += o->AddComponent<Button>()->onClick.Add([this, i] { tapped.push_back(i); });
    }
    // Runs the layout once, so that the tests can read cell positions and content height straight
    // away.
    RunFrames(1);
  }
  Image* viewportImage = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* contentRect = nullptr;
  // Indices in the order they were clicked, so comparing the whole list also catches extra or
  // repeated clicks.
  std::vector<int> tapped;
};

TEST_F(ScrollingListTest, GridFillsRowsAndGrowsTheContent) {
  EXPECT_FLOAT_EQ(contentRect->Size().y, 980);
  // The first row sits at the top of the viewport (top edge 960 + 400), cells 180 wide
  // centred in 600 units: 10 + 90 from the left edge 240.
  const auto first = LocateWidget(*contentRect->Object().Child(0));
  EXPECT_NEAR(first.centre.x, 240 + 10 + 90, 1e-3);
  EXPECT_NEAR(first.centre.y, 1360 - 90, 1e-3);
  const auto fifth = LocateWidget(*contentRect->Object().Child(4));  // second row, middle
  EXPECT_NEAR(fifth.centre.x, 240 + 10 + 200 + 90, 1e-3);
  EXPECT_NEAR(fifth.centre.y, 1360 - 200 - 90, 1e-3);
  Click(first.centre);
  EXPECT_EQ(tapped, std::vector<int>{0});
}

TEST_F(ScrollingListTest, DragScrollsWithoutClickingAndStopsAtTheEnds) {
  // Without inertia the content moves only with the pointer, so 100 units of drag must give
  // exactly 100 units of scroll.
  scroll->SetInertia(false);
  // Measured once at (540, 1070) and reused as a fixed screen point. Later drags start there
  // whichever button has scrolled beneath it.
  const Vector2 onLevel4 = LocateWidget(*contentRect->Object().Child(4)).centre;
  Drag(onLevel4, onLevel4 + Vector2{0, 100}, 5);
  EXPECT_TRUE(tapped.empty());
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 100, 1e-3);
  // Far past the end: the content's bottom stops at the viewport's bottom (980 - 800 = 180).
  Drag(onLevel4, onLevel4 + Vector2{0, 2000}, 10);
  RunFrames(2);
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 180, 1e-3);
  // The normalized position runs against the anchored one: 1 is the start of the list and 0 its
  // end.
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
  // And back past the start.
  Drag(onLevel4, onLevel4 - Vector2{0, 2000}, 10);
  RunFrames(2);
  EXPECT_NEAR(contentRect->AnchoredPosition().y, 0, 1e-3);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
  EXPECT_TRUE(tapped.empty());
}

TEST_F(ScrollingListTest, ReleasedWhileMovingItGlidesAndSlowsDown) {
  const Vector2 start{540, 700};
  Press(start);
  for (int i = 1; i <= 8; ++i) {
    PointerTo(start + Vector2{0, 5.f * i});
    // One frame for each 5 unit step gives the scroll a steady speed to carry on with. Eight steps
    // make 40 units, well short of the 180 unit limit, which leaves room to glide.
    runtime.RunFrame();
  }
  const float released = contentRect->AnchoredPosition().y;
  EXPECT_NEAR(released, 40, 1e-3);
  // Releases where the pointer already is, so the movement afterwards comes from inertia alone.
  Release(start + Vector2{0, 40});
  RunFrames(10);
  const float later = contentRect->AnchoredPosition().y;
  const float speed = scroll->Velocity().y;
  EXPECT_GT(later, released);
  EXPECT_GT(speed, 0);
  RunFrames(10);
  EXPECT_LT(scroll->Velocity().y, speed);
  RunFrames(300);
  // An exact comparison: the slowing must end in a full stop, not in an ever smaller speed.
  EXPECT_EQ(scroll->Velocity().y, 0);
  EXPECT_LE(contentRect->AnchoredPosition().y, 180 + 1e-3);
}

TEST_F(ScrollingListTest, ButtonsScrolledOutOfTheViewportCannotBeTapped) {
  // The last row lies below the viewport at first: its buttons are there but clipped away.
  const auto last = LocateWidget(*contentRect->Object().Child(13));
  EXPECT_TRUE(last.found);
  EXPECT_FALSE(last.visible);
  // Row five is centred at y 470, below the viewport's bottom edge at 560. The button is active
  // there, so only the clipping can keep the tap from it.
  Click(last.centre);
  EXPECT_TRUE(tapped.empty());
  scroll->SetVerticalNormalizedPosition(0);
  RunFrames(1);
  // Located again because scrolling by 180 moved the button from y 470 to 650, inside the
  // viewport.
  const auto now = LocateWidget(*contentRect->Object().Child(13));
  EXPECT_TRUE(now.visible);
  Click(now.centre);
  EXPECT_EQ(tapped, std::vector<int>{13});
}

TEST_F(UiInputTest, InteractableSliderFollowsThePointer) {
  button->Object().SetActive(false);
  SceneObject* area = Widget("Bar", {540, 400}, {800, 40});
  area->AddComponent<Image>();
  SceneObject* fill = SceneObject::Create("Fill", area);
  auto* fillRect = fill->AddComponent<RectTransform>();
  // Keeps the fill from catching the pointer in place of the bar that carries the slider.
  fill->AddComponent<Image>()->SetRaycastTarget(false);
  auto* slider = area->AddComponent<Slider>();
  slider->SetFillRect(fillRect);
  // The bar runs from x 140 to 940, so this point is 200 of 800 units along, a value of 0.25 once
  // the slider responds.
  Click({140 + 200, 400});
  EXPECT_FLOAT_EQ(slider->Value(), 0) << "a slider ignores the pointer unless made interactable";
  slider->SetInteractable(true);
  float reported = -1;
  subscriptions += slider->onValueChanged.Add([&](float v) { reported = v; });
  Click({140 + 200, 400});
  EXPECT_NEAR(slider->Value(), 0.25f, 1e-4);
  EXPECT_NEAR(reported, 0.25f, 1e-4);
  // Ends 200 units past the right end of the bar, so the value must be held at 1 and not follow
  // the pointer to 1.25.
  Drag({140 + 200, 400}, {140 + 1000, 400}, 4);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
  // The value shows in the fill's right anchor, which reaches the full width of the bar at 1.
  EXPECT_EQ(fillRect->AnchorMax(), (Vector2{1, 1}));
}

}  // namespace
}  // namespace UiTest
