#pragma once
// What a screen shows, read from the widget tree the way drawing walks it (never from
// pixels): every active widget under a screen's object that can be seen (not collapsed, not
// transparent, not clipped away by a scroll mask), with its rectangle on screen.
//
//   for (const TestSupport::ShownWidget& w : TestSupport::ShownWidgets(*popupObject))
//     if (w.object->GetComponent<Engine::UI::Text>()) ...

#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetWalk.h"

namespace TestSupport {

struct ShownWidget {
  Engine::SceneObject* object = nullptr;
  Engine::Rect bounds;   // on screen, in pixels from the bottom-left corner, y up
  bool clipped = false;  // under a scroll mask, which may show only part of it
  Engine::Rect clip;     // the mask's rectangle on screen, when clipped
};

// Whether `object` is `ancestor` or lies under it.
inline bool IsUnder(const Engine::SceneObject* object, const Engine::SceneObject* ancestor) {
  for (; object; object = object->Parent())
    if (object == ancestor) return true;
  return false;
}

// A widget's path below the screen's object ("Panel/Title"), for messages.
inline std::string PathBelow(const Engine::SceneObject& object, const Engine::SceneObject& screen) {
  const std::string full = object.Path(), root = screen.Path();
  return full.size() > root.size() ? full.substr(root.size() + 1) : object.Name();
}

inline bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
  const Engine::Rect meet = Engine::UI::IntersectRects(a, b);
  return meet.width > 0 && meet.height > 0;
}

// The widgets under `screen` that drawing would reach, in drawing order.
inline std::vector<ShownWidget> ShownWidgets(const Engine::SceneObject& screen) {
  std::vector<ShownWidget> shown;
  Engine::UI::WalkCanvases([&](const Engine::UI::WidgetNode& node) {
    if (Engine::UI::IsDegenerate(node.toScreen) || node.alpha <= 0) return false;
    if (node.clipped && !Overlap(node.clip, node.ScreenBounds())) return false;
    if (!node.rect || !IsUnder(node.object, &screen)) return true;
    const Engine::UI::Graphic* g = node.parts ? node.parts->graphic : nullptr;
    if (g && g->Enabled() && g->DrawColor(node.alpha).a <= 0) return true;  // transparent itself
    shown.push_back({node.object, node.ScreenBounds(), node.clipped, node.clip});
    return true;
  });
  return shown;
}

}  // namespace TestSupport
