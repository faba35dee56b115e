// Tweens across frames through the real frame loop (fixed 1/60 s frames).
#include "UiTestSupport.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace UiTest {
namespace {

class TweenTest : public UiFixture {
 public:
  TweenTest() {
    // Frame numbers are therefore not zero when a test begins; compare them with the frame of
    // creation, not with constants.
    RunFrames(3);  // start part-way into a run
    object = SceneObject::Create("Star");
  }
  Transform& T() { return object->GetTransform(); }
  float ScaleX() { return T().LocalScale().x; }
  SceneObject* object = nullptr;
};

// Half a second is 30 frames at 1/60 s. With the default straight-line easing, frame 29 stands at
// 29/30, about 0.967.
TEST_F(TweenTest, HalfSecondScaleEndsExactlyOnItsTargetThirtyFramesLaterAndCompletesOnce) {
  T().SetLocalScale({0, 0, 0});
  int completed = 0;
  std::int64_t completedIn = -1;
  const auto created = Frame();
  auto tween = Tween::Scale(T(), 1.f, 0.5f).OnComplete([&] {
    ++completed;
    completedIn = Frame();
  });
  RunFrames(29);
  EXPECT_LT(ScaleX(), 1.f);
  EXPECT_NEAR(ScaleX(), 29.f / 30.f, 1e-4);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_EQ(completed, 0);
  RunFrames(1);
  // Compared exactly: the last step must store the target itself, since summed frame times could
  // end slightly beside it.
  EXPECT_EQ(T().LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(completedIn, created + 30);
  EXPECT_FALSE(tween.IsActive());
  // Runs on past the end to show that the callback does not fire again and the finished tween is
  // no longer counted.
  RunFrames(30);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenMadeInsideAFrameCountsFromTheEndOfThatFrame) {
  std::int64_t createdIn = -1, completedIn = -1;
  Subscription once = runtime.UpdateStream().Subscribe([&] {
    // The stream calls this in each frame, so the guard limits it to one tween.
    if (createdIn >= 0) return;
    createdIn = Frame();
    Tween::Scale(T(), 2.f, 0.5f).OnComplete([&] { completedIn = Frame(); });
  });
  RunFrames(40);
  once.Dispose();
  // If the rest of the creating frame counted as a step, the tween would end one frame early, at
  // 29.
  EXPECT_EQ(completedIn, createdIn + 30);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
}

struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  // Scale x after each whole second of a 1 s tween from 0 to 1.
  std::vector<float> afterSeconds;
  bool activeAtEnd;
};

void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }

// TweenTest already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class LoopCases : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopCases, ValueAtEachLoopEnd) {
  const LoopCase& c = GetParam();
  T().SetLocalScale({0, 0, 0});
  int completed = 0;
  auto tween = Tween::Scale(T(), 1.f, 1.f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
  for (std::size_t i = 0; i < c.afterSeconds.size(); ++i) {
    RunFrames(30);
    // Going up or coming back, the middle of a 0-to-1 loop is 0.5, so this holds for both loop
    // types.
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-4) << "half way through loop " << i;
    RunFrames(30);
    EXPECT_NEAR(ScaleX(), c.afterSeconds[i], 1e-4) << "after loop " << i;
  }
  EXPECT_EQ(tween.IsActive(), c.activeAtEnd);
  // A tween with endless loops has no end to reach, so its callback must not run.
  EXPECT_EQ(completed, c.activeAtEnd ? 0 : 1);
}

// A loop count of -1 means no end. Yoyo runs every second loop backwards, so two loops finish at
// the start value 0 and still count as complete.
INSTANTIATE_TEST_SUITE_P(Tween, LoopCases,
                         ::testing::Values(LoopCase{"Once", 1, LoopType::Restart, {1}, false},
                                           // A restart loop ends at the target and starts again from the start.
                                           LoopCase{"RestartTwice", 2, LoopType::Restart, {0, 1}, false},
                                           LoopCase{"YoyoTwice", 2, LoopType::Yoyo, {1, 0}, false},
                                           LoopCase{"YoyoThrice", 3, LoopType::Yoyo, {1, 0, 1}, false},
                                           LoopCase{"YoyoWithoutEnd", -1, LoopType::Yoyo, {1, 0, 1, 0, 1}, true},
                                           LoopCase{"RestartWithoutEnd", -1, LoopType::Restart, {0, 0, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, KillStopsWhereItStandsAndKillCompleteJumpsToTheEnd) {
  T().SetLocalScale({1, 1, 1});
  int completed = 0;
  auto pulse = Tween::Scale(T(), 1.2f, 1.f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  RunFrames(15);
  const float stood = ScaleX();
  // After 15 of 60 frames a quarter of the way from 1 to 1.2 is done: 1 + 0.2 * 0.25 = 1.05.
  EXPECT_NEAR(stood, 1.05f, 1e-4);
  pulse.Kill();
  RunFrames(30);
  EXPECT_FLOAT_EQ(ScaleX(), stood);
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_EQ(completed, 0);

  auto grow = Tween::Scale(T(), 3.f, 1.f).OnComplete([&] { ++completed; });
  RunFrames(10);
  // Applies the end value and runs the callback within this call, without waiting for a frame; the
  // plain Kill above did neither.
  grow.Kill(true);
  EXPECT_FLOAT_EQ(ScaleX(), 3);
  EXPECT_EQ(completed, 1);
  grow.Kill(true);  // a second kill does nothing
  RunFrames(5);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTweensWithoutCompletion) {
  int completed = 0;
  auto tween = Tween::Scale(T(), 2.f, 1.f).OnComplete([&] { ++completed; });
  auto spin = Tween::Rotate(T(), 90.f, 1.f);
  RunFrames(10);
  SceneObject::Destroy(object);
  // With the 10 frames before, this passes the tweens' natural end at 60, so a wrongly surviving
  // tween would have completed by now.
  RunFrames(60);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(spin.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
  tween.Kill(true);  // the handle outlives its target harmlessly
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, ACompletionThatDestroysAnotherTweensTargetIsSafe) {
  SceneObject* other = SceneObject::Create("Other");
  auto otherTween = Tween::LocalMoveX(other->GetTransform(), 100.f, 1.f);
  // Fires after 15 frames, while the other tween is mid-run, so a target vanishes from inside a
  // callback of the tween update itself. The update must cope with its tweens changing under it.
  Tween::Scale(T(), 2.f, 0.25f).OnComplete([&] { SceneObject::DestroyImmediate(other); });
  RunFrames(30);
  EXPECT_FALSE(otherTween.IsActive());
  EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(TweenTest, ElasticOutOvershootsAndSettlesExactlyOnTheTarget) {
  T().SetLocalScale({0, 0, 0});
  Tween::Scale(T(), 1.f, 1.f).SetEase(Ease::OutElastic);
  float highest = 0;
  // Stops one frame short of the end: the peak lies above the target, and only the 60th frame has
  // to land on it exactly.
  for (int i = 0; i < 59; ++i) {
    RunFrames(1);
    highest = std::max(highest, ScaleX());
  }
  EXPECT_GT(highest, 1.2f);
  RunFrames(1);
  EXPECT_EQ(ScaleX(), 1.f);
}

TEST_F(TweenTest, EasingsBendTheMiddleAndKeepTheEnds) {
  struct Case {
    Ease ease;
    bool above;  // above the straight line half way
  };
  // Each case runs its full 60 frames before the next begins, so no two tweens move the same
  // object at once.
  for (const Case c : {Case{Ease::OutQuad, true}, Case{Ease::InQuad, false}, Case{Ease::OutCubic, true},
                       Case{Ease::InBack, false}, Case{Ease::OutBounce, true}}) {
    T().SetLocalPosition({0, 0, 0});
    Tween::LocalMoveX(T(), 100.f, 1.f).SetEase(c.ease);
    RunFrames(30);
    const float x = T().LocalPosition().x;
    // A straight line would stand at 50 here. OutQuad is at 75 and InQuad at 25.
    EXPECT_EQ(x > 50, c.above) << static_cast<int>(c.ease) << " at " << x;
    RunFrames(30);
    EXPECT_EQ(T().LocalPosition().x, 100.f);
  }
}

TEST_F(TweenTest, DelayWaitsAndTakesTheStartValueWhenItStarts) {
  T().SetLocalScale({1, 1, 1});
  Tween::Scale(T(), 2.f, 0.5f).SetDelay(0.5f);
  RunFrames(20);
  EXPECT_FLOAT_EQ(ScaleX(), 1);
  T().SetLocalScale({0, 0, 0});  // changed while the tween waits: it starts from here
  // Ten frames use up the 30-frame delay and 15 cover half the tween, so 0 to 2 stands at 1. Had
  // the start value been taken at creation, it would be 1.5.
  RunFrames(10 + 15);
  EXPECT_NEAR(ScaleX(), 1.f, 1e-4);
  RunFrames(15);
  EXPECT_FLOAT_EQ(ScaleX(), 2);
}

TEST_F(TweenTest, FullTurnOfALightRepeatsWithoutEnd) {
  // -360 degrees in 3 s is -120 per second, so 45 frames give -90. No loop type is given, and the
  // default is to restart.
  auto spin = Tween::Rotate(T(), -360.f, 3.f).SetLoops(-1);
  RunFrames(45);
  EXPECT_NEAR(T().LocalRotation(), -90.f, 1e-3);
  // Exactly one more loop, which must show the same angle again: the turn starts over from 0 and
  // does not add up. A yoyo would be at -270 here.
  RunFrames(180);
  EXPECT_NEAR(T().LocalRotation(), -90.f, 1e-3);
  EXPECT_TRUE(spin.IsActive());
  // Ends the tweens of a whole object and returns how many there were.
  EXPECT_EQ(Tween::Kill(*object), 1);
  EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, WidgetTweens) {
  auto* image = ImageWidget("Background", {540, 960}, {100, 100}, {1, 1, 1, 0});
  auto* label = Widget("Last", {540, 400}, {200, 80})->AddComponent<Text>();
  label->SetColor({1, 1, 1, 1});
  SceneObject* panel = Widget("Panel", {540, 960}, {1080, 1920});
  auto* group = panel->AddComponent<CanvasGroup>();
  auto* slider = Widget("Loading", {540, 200}, {800, 40})->AddComponent<Slider>();
  auto* rect = RectTransform::Of(*panel);
  float value = -1;

  Tween::Fade(*image, 1.f, 0.5f);
  Tween::Color(*label, {1, 1, 1, 0}, 0.75f);
  Tween::Fade(*group, 0.f, 0.5f);
  Tween::Value(*slider, 1.f, 3.5f);
  Tween::AnchoredMoveY(*rect, 300.f, 1.f);
  // This tween only calls a function and has no widget as target, so the link is what ties it to
  // an object.
  Tween::Float(10.f, 20.f, 1.f, [&](float v) { value = v; }).SetLink(*panel);
  // All tweens share these 30 frames but have their own lengths. The label is 0.5 / 0.75 = 2/3
  // done, leaving alpha 1/3, and the panel is half way, at 960 - 330 = 630.
  RunFrames(30);
  EXPECT_FLOAT_EQ(image->Alpha(), 1);
  EXPECT_NEAR(label->GetColor().a, 1.f / 3.f, 1e-4);
  EXPECT_EQ(label->GetColor().r, 1.f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0);
  EXPECT_NEAR(slider->Value(), 0.5f / 3.5f, 1e-4);  // continuous, not whole numbers
  EXPECT_NEAR(rect->AnchoredPosition().y, 960 + (300 - 960) * 0.5f, 1e-3);
  EXPECT_NEAR(value, 15, 1e-4);
  RunFrames(30);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 300);
  // Brings the total to 210 frames, the slider's 3.5 s.
  RunFrames(150);
  EXPECT_FLOAT_EQ(slider->Value(), 1);
}

TEST_F(TweenTest, ASubscriptionSetCanOwnATween) {
  SubscriptionSet disposables;
  auto pulse = Tween::Scale(T(), 2.f, 1.f).SetLoops(-1, LoopType::Yoyo);
  disposables += pulse.AsSubscription();
  RunFrames(10);
  // Clearing the set must end the tween, which with endless loops would not stop by itself.
  disposables.Clear();
  EXPECT_FALSE(pulse.IsActive());
}

}  // namespace
}  // namespace UiTest
