#pragma once
// The screen-space UI of a run: routes the pointer to widgets at the start of each frame's
// update (after the input phase and the physics step, before the per-frame streams), and
// draws every canvas in the render system's overlay pass. The host creates one next to the
// runtime and the scene manager:
//
//   Engine::Runtime runtime;
//   Engine::SceneManager scenes{runtime};
//   Engine::UI::UiSystem ui{runtime};
//
// Without a render system (tests of input alone), routing works the same and nothing draws.

#include "engine/runtime/Subscription.h"
#include "engine/ui/EventSystem.h"

namespace Engine {
class Runtime;
class RenderSystem;
}  // namespace Engine

namespace Engine::UI {

class UiSystem {
 public:
  // The overlay pass order of the canvases.
  static constexpr int kOverlayOrder = 100;

  explicit UiSystem(Runtime& runtime);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  static UiSystem& Current();
  static bool HasCurrent();

  EventSystem& Events() { return _events; }

 private:
  // Follows the current render system (the host may create or replace it at any time).
  void AttachRenderer();

  EventSystem _events;
  SubscriptionSet _subscriptions;
  Subscription _overlay;
  RenderSystem* _renderer = nullptr;
};

// Registers the UI components with the component registry under their class names:
// RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask2D, Image, Text, Button, Slider, Dropdown,
// ScrollRect, GridLayoutGroup, VerticalLayoutGroup, HorizontalLayoutGroup, LayoutElement.
// Safe to call more than once.
void RegisterUiComponents();

}  // namespace Engine::UI
