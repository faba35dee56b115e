#pragma once
// A headless run with the UI and tweens as the host sets them up: a fixed 1/60 s frame,
// the input phase latching Engine::Input, a scene, the UI system and the tween runner, and a
// screen-space canvas of 1080 x 1920 canvas units.

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WidgetSpace.h"

namespace UiTest {

using namespace Engine;
using namespace Engine::UI;

class UiFixture : public ::testing::Test {
 public:
  UiFixture() {
    Screen::SetSize(1080, 1920);
    RegisterUiComponents();
    Input::Current().Reset();
    Input::Current().Latch();
    latch = runtime.Phase(FramePhase::Input).Subscribe([] { Input::Current().Latch(); });
    scenes.RegisterScene("Main", nullptr);
    scenes.LoadScene("Main");
    canvasObject = SceneObject::Create("Canvas");
    canvas = canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
  }
  ~UiFixture() override {
    latch.Dispose();
    Input::Current().Reset();
    Input::Current().Latch();
  }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }

  // A widget under `parent` (the canvas by default) with its centre at `centre` in canvas
  // units from the canvas's bottom-left corner, and this size.
  SceneObject* Widget(const std::string& name, Vector2 centre, Vector2 size, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);
    auto* rect = o->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(centre);
    return o;
  }
  Engine::UI::Image* ImageWidget(const std::string& name, Vector2 centre, Vector2 size, Color color = Color::White(),
                                 SceneObject* parent = nullptr) {
    auto* image = Widget(name, centre, size, parent)->AddComponent<Engine::UI::Image>();
    image->SetColor(color);
    return image;
  }

  // The pointer through the host's path: events queued between frames, latched by the next.
  void PointerTo(Vector2 p) { Input::Current().QueuePointer(p); }
  void Press(Vector2 p) {
    PointerTo(p);
    Input::Current().QueueMouseButton(0, true);
    runtime.RunFrame();
  }
  void Release(Vector2 p) {
    PointerTo(p);
    Input::Current().QueueMouseButton(0, false);
    runtime.RunFrame();
  }
  void Click(Vector2 p) {
    Press(p);
    Release(p);
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    for (int i = 1; i <= steps; ++i) {
      PointerTo(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
      runtime.RunFrame();
    }
    Release(to);
  }

  Runtime runtime;
  SceneManager scenes{runtime};
  UiSystem ui{runtime};
  TweenRunner tweens{runtime};
  Subscription latch;
  SceneObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
};

}  // namespace UiTest
