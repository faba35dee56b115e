#include "ui/Automation/ScrollIntoView.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetSpace.h"

namespace Tovik::Pigmora {

namespace {

// How far (screen pixels) the content must move along one axis so that [low, high] lies in
// [viewLow, viewHigh]; an item longer than the view is aligned with its start (`startHigh`:
// the start is the high end, as the top of a vertical list).
float Shift(float low, float high, float viewLow, float viewHigh, bool startHigh) {
  if (high - low >= viewHigh - viewLow) return startHigh ? viewHigh - high : viewLow - low;
  if (high > viewHigh) return viewHigh - high;
  if (low < viewLow) return viewLow - low;
  return 0;
}

Engine::UI::ScrollRect* EnclosingScrollRect(const Engine::SceneObject& widget) {
  for (Engine::SceneObject* o = widget.Parent(); o; o = o->Parent())
    if (auto* scroll = o->GetComponent<Engine::UI::ScrollRect>(); scroll && scroll->Enabled() && scroll->Content())
      return scroll;
  return nullptr;
}

}  // namespace

bool ScrollIntoView(Engine::SceneObject& widget) {
  Engine::UI::ScrollRect* scroll = EnclosingScrollRect(widget);
  if (!scroll) return false;
  Engine::UI::RectTransform* content = scroll->Content();
  Engine::UI::RectTransform* viewport =
      scroll->Viewport() ? scroll->Viewport() : Engine::UI::RectTransform::Of(scroll->Object());
  if (!viewport || !content->Object().Parent()) return false;
  const Engine::UI::WidgetLocation item = Engine::UI::LocateWidget(widget);
  const Engine::UI::WidgetLocation view = Engine::UI::LocateWidget(viewport->Object());
  if (!item.found || !view.found) return false;

  const Engine::Rect& r = item.bounds;
  const Engine::Rect& v = view.bounds;
  Engine::Vector2 shift{};
  if (scroll->Vertical()) shift.y = Shift(r.y, r.YMax(), v.y, v.YMax(), true);
  if (scroll->Horizontal()) shift.x = Shift(r.x, r.XMax(), v.x, v.XMax(), false);
  if (std::abs(shift.x) < 0.5f && std::abs(shift.y) < 0.5f) return false;

  // The screen shift in the units of the content's parent, where its anchored position lives.
  const Engine::SceneObject& parent = *content->Object().Parent();
  Engine::Vector2 from, to;
  if (!Engine::UI::ScreenToLocal(parent, item.centre, from) ||
      !Engine::UI::ScreenToLocal(parent, {item.centre.x + shift.x, item.centre.y + shift.y}, to))
    return false;
  scroll->StopMovement();
  const Engine::Vector2 at = content->AnchoredPosition();
  content->SetAnchoredPosition({at.x + (to.x - from.x), at.y + (to.y - from.y)});
  return true;
}

}  // namespace Tovik::Pigmora
