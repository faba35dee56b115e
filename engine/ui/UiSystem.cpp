/*
 * Ties the UI to the frame loop: before each update it checks for a changed render system and then
 * processes the pointer events, and an overlay pass draws the canvases.
 */
#include "engine/ui/UiSystem.h"

#include <stdexcept>

#include "engine/render/RenderSystem.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiRenderer.h"

namespace Engine::UI {

namespace {
UiSystem* g_current = nullptr;
}

UiSystem::UiSystem(Runtime& runtime) {
  // The first instance stays current until it is destroyed; a later one does not take over.
  if (g_current == nullptr) g_current = this;
  _subscriptions += runtime.Phase(FramePhase::BeforeUpdate).Subscribe([this] {
    FramePartScope part(FramePart::Ui);
    AttachRenderer();
    _events.Process();
  });
  AttachRenderer();
}

UiSystem::~UiSystem() {
  // The frame callback captures `this`, so both registrations end before the members go.
  _overlay.Dispose();
  _subscriptions.Dispose();
  if (g_current == this) g_current = nullptr;
}

UiSystem& UiSystem::Current() {
  if (g_current == nullptr) throw std::logic_error("No UI system exists");
  return *g_current;
}

bool UiSystem::HasCurrent() { return g_current != nullptr; }

void UiSystem::AttachRenderer() {
  RenderSystem* current = RenderSystem::Current();
  // Runs every frame, and usually ends here with the pass kept.
  if (current == _renderer) return;
  _overlay.Dispose();
  _renderer = current;
  if (current)
    _overlay = current->AddOverlayPass(kOverlayOrder, [](RenderContext& ctx) {
      FramePartScope part(FramePart::Ui);
      DrawCanvases(ctx);
    });
}

}  // namespace Engine::UI
