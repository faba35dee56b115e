/*
 * Drives the real notification service and its bar frame by frame and reads back what is on
 * screen. The fixture sets up screen, input, scene and canvas first, because the popup is built
 * under that canvas while the services start. Notifications raised by a test wait in the popup's
 * queue until a frame runs; the bar then slides in, stays, slides out and makes room for the next.
 * Taps enter through the input queue and take effect in a frame as well.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IUIManager.h"
#include "core/LoadObjectsManager.h"
#include "core/TimerManager.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "services/NotificationManager.h"
#include "services/NotificationObject.h"
#include "services/NotificationsPopup.h"

using namespace Tovik::Pigmora;
using Type = Enumerators::NotificationType;

namespace {

// A canvas for the popup, nothing more.
class CanvasUIManager : public IService, public IUIManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::CanvasUIManager"; }
  // Lends the scene's object; this class neither creates nor destroys it.
  Engine::SceneObject* Canvas() const override { return canvas; }
  void SetCanvas(Engine::SceneObject* value) override { canvas = value; }
  Engine::UI::CanvasScaler* CanvasScaler() const override { return nullptr; }
  void SetCanvasScaler(Engine::UI::CanvasScaler*) override {}
  IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(IUIElement*) override {}
  void SetPage(std::type_index, bool) override {}
  void DrawPopup(std::type_index, std::any, bool) override {}
  void HidePopup(std::type_index) override {}
  IUIPopup* GetPopup(std::type_index) override { return nullptr; }
  IUIElement* GetPage(std::type_index) override { return nullptr; }
  void HideAllPages() override {}
  void HideAllPopups() override {}
  Engine::SceneObject* canvas = nullptr;
};

// What the bar shows in one frame.
struct BarState {
  std::string message;
  // Zero when the bar is fully shown and the bar's own height when it is hidden, so it falls while
  // sliding in and rises while sliding out.
  float y;
  bool showing, hiding, active;
};

class NotificationsPopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(1080, 1920);
    Engine::RegisterRenderComponents();
    Engine::UI::RegisterUiComponents();
    Engine::Input::Current().Reset();
    Engine::Input::Current().Latch();
    // Queued input becomes visible when latched. Doing it in the input phase lets a tap queued
    // between frames be seen by the UI within the next frame.
    _latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    scenes.RegisterScene("Main", nullptr);
    scenes.LoadScene("Main");
    Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    canvas->AddComponent<Engine::UI::CanvasScaler>();
    // The canvas is captured here because the service has to hold it before the start-up passes
    // run.
    GameClient::ResetInstance([canvas](ServiceLocatorBase& locator) {
      locator.AddService<ITimerManager>(std::make_unique<TimerManager>());
      locator.AddService<ILoadObjectsManager>(std::make_unique<LoadObjectsManager>());
      locator.AddService<INotificationManager>(std::make_unique<NotificationManager>());
      auto ui = std::make_unique<CanvasUIManager>();
      ui->canvas = canvas;
      locator.AddService<IUIManager>(std::move(ui));
    });
    GameClient::Instance().InitServices();
    // The popup is fetched after both passes; the check below stops the test body from running if
    // it was not built.
    GameClient::Instance().AfterInitServices();
    notifications = GameClient::Get<INotificationManager>();
    popup = dynamic_cast<NotificationManager*>(notifications)->Popup();
    ASSERT_NE(popup, nullptr);
    bar = popup->Bar();
  }
  void TearDown() override {
    // The services are disposed while the runtime and the scene, which are members of the fixture,
    // are still alive.
    GameClient::Instance().Dispose();
    GameClient::ResetInstance();
    _latch.Dispose();
    // Input is shared by the process; a button left down would otherwise reach the next test.
    Engine::Input::Current().Reset();
    Engine::Input::Current().Latch();
  }

  BarState State() const {
    return {bar->MessageText()->GetText(), bar->Y(), bar->IsShowing(), bar->IsHiding(), bar->IsActive()};
  }
  // Entry i is the state after frame i + 1, so the front entry shows what the first frame did, not
  // the state before it.
  std::vector<BarState> Run(int frames) {
    std::vector<BarState> states;
    for (int i = 0; i < frames; ++i) {
      runtime.RunFrame();
      states.push_back(State());
    }
    return states;
  }
  // Frames until `done`, at most `limit`; the number run.
  int RunUntil(const std::function<bool()>& done, int limit = 600) {
    int n = 0;
    // The condition is tested before each frame, so the result is 0 when it already holds. A run
    // that reaches the limit returns the limit without failing, which is why callers check the
    // state afterwards.
    while (!done() && n < limit) {
      runtime.RunFrame();
      ++n;
    }
    return n;
  }
  // A tap on the top strip of the screen, where the bar hangs, through the real pointer path.
  void TapTopStrip() {
    // The middle of the 1080 wide screen and 5 below its top edge at 1920; y grows upwards.
    const Engine::Vector2 point{540, 1915};
    Engine::Input::Current().QueuePointer(point);
    // Press and release go into separate frames, so a tap takes two frames of the bar's time.
    Engine::Input::Current().QueueMouseButton(0, true);
    runtime.RunFrame();
    Engine::Input::Current().QueueMouseButton(0, false);
    runtime.RunFrame();
  }

  // Declared before the scene manager and the UI system, which refer to it, and so destroyed after
  // them.
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::UI::UiSystem ui{runtime};
  INotificationManager* notifications = nullptr;
  NotificationsPopup* popup = nullptr;
  NotificationObject* bar = nullptr;

 private:
  Engine::Subscription _latch;
};

TEST_F(NotificationsPopupTest, TheBarStartsHiddenAboveTheScreenUnderTheCanvas) {
  EXPECT_EQ(popup->Self()->Parent()->Name(), "Canvas");
  // Raised by exactly its own height, which puts the bar just outside the screen.
  EXPECT_FLOAT_EQ(bar->Y(), bar->Height());
  EXPECT_GT(bar->Height(), 0.0f);
  EXPECT_FALSE(bar->IsActive());
  ASSERT_NE(bar->IconImage()->GetSprite(), nullptr);  // "Images/icon_warning"
}

TEST_F(NotificationsPopupTest, TwoNotificationsInOneFrameAreShownOneAfterTheOtherInOrder) {
  notifications->DrawNotification(Type::MESSAGE, "First");
  notifications->DrawNotification(Type::ERROR, "Second");
  // Raised, not drawn: the popup's next update starts the first.
  EXPECT_FALSE(bar->IsActive());
  // Both are still queued, since drawing a notification does not touch the bar before a frame has
  // run.
  EXPECT_EQ(popup->QueuedCount(), 2u);

  // 900 frames are 15 seconds, enough for both notifications to slide in, stay and slide out.
  const auto states = Run(900);
  ASSERT_TRUE(states.front().active);
  EXPECT_EQ(states.front().message, "First");

  // The sequence of (message, fully shown) phases the bar went through.
  std::vector<std::string> shown;
  // A message is recorded when the bar rests at 0. Comparing with the last one recorded folds the
  // many resting frames of one message into a single entry.
  for (const auto& s : states)
    if (s.active && s.y == 0.0f && !s.showing && !s.hiding && (shown.empty() || shown.back() != s.message))
      shown.push_back(s.message);
  EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second"}));
  // Never both at once: the second starts only after the first closed at the full height.
  for (std::size_t i = 1; i < states.size(); ++i) {
    // Finds the frame in which the text changes and looks at the one before it, where the bar must
    // already be back at its hidden height.
    if (states[i].message == "Second" && states[i - 1].message == "First") {
      EXPECT_FLOAT_EQ(states[i - 1].y, bar->Height());
    }
  }
  EXPECT_FALSE(states.back().active);
  EXPECT_EQ(popup->QueuedCount(), 0u);
  EXPECT_EQ(bar->MessageText()->GetColor(), (Engine::Color{1, 0, 0, 1}));  // an error reads red
}

TEST_F(NotificationsPopupTest, ShownForOneSecondThenItSlidesBackByItself) {
  notifications->DrawNotification(Type::WARNING, "Low on moves");
  // The bar has to be active as well as not showing: before the first frame it is neither, and
  // waiting for the end of showing alone would return 0 at once.
  const int slideIn = RunUntil([&] { return bar->IsActive() && !bar->IsShowing(); });
  EXPECT_FLOAT_EQ(bar->Y(), 0.0f);
  EXPECT_EQ(bar->MessageText()->GetColor(), (Engine::Color{1, 0.92f, 0.016f, 1}));
  EXPECT_GT(slideIn, 5);
  // Shown for one second of frame time (60 frames), then the slide-out begins.
  const int shownFor = RunUntil([&] { return bar->IsHiding(); });
  // Counted from the first resting frame: 60 frames of stay and one more in which the hiding is
  // seen to begin.
  EXPECT_EQ(shownFor, 61);
  RunUntil([&] { return !bar->IsActive(); });
  EXPECT_FLOAT_EQ(bar->Y(), bar->Height());
}

TEST_F(NotificationsPopupTest, ATapWhileSlidingInDoesNothingAndATapWhileShownSlidesOutAtOnce) {
  notifications->DrawNotification(Type::LOG, "Saved");
  // Waits until the bar has come down by more than 20, so that it hangs into the strip where the
  // tap lands while it is still moving.
  RunUntil([&] { return bar->IsShowing() && bar->Y() < bar->Height() - 20; });
  ASSERT_TRUE(bar->IsShowing());
  TapTopStrip();
  // The slide has to be still under way after the two frames of the tap, otherwise the tap could
  // have been ignored for another reason.
  EXPECT_TRUE(bar->IsShowing());
  EXPECT_FALSE(bar->IsHiding());

  RunUntil([&] { return !bar->IsShowing(); });
  ASSERT_TRUE(bar->IsActive());
  ASSERT_FLOAT_EQ(bar->Y(), 0.0f);
  runtime.RunFrame();
  TapTopStrip();
  EXPECT_TRUE(bar->IsHiding());
  // Well before the one-second stay would have ended.
  const int out = RunUntil([&] { return !bar->IsActive(); });
  // About 3 of the 60 frames of stay are used up by now. Waiting out the rest would take some 57
  // frames before the slide, so fewer than 40 shows that the tap cut it short.
  EXPECT_LT(out, 40);
  EXPECT_FLOAT_EQ(bar->Y(), bar->Height());
}

}  // namespace
