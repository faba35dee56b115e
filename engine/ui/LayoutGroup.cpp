/*
 * Shared arithmetic for layout groups: it picks the children that count, settles each child's
 * size, turns a top-left offset into anchors and fits the group's own rectangle. Concrete groups
 * supply the arrangement and the preferred size; FitSelf asks them for the latter and writes only
 * the size delta, so anchors and pivot stay put.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

// A child without a RectTransform is left out here, which lets ForEachLayoutChild dereference it
// unchecked. A disabled LayoutElement counts as absent.
bool LayoutGroup::TakesPart(const SceneObject& child) {
  if (!child.ActiveSelf() || !child.GetComponent<RectTransform>()) return false;
  const LayoutElement* element = child.GetComponent<LayoutElement>();
  return !(element && element->Enabled() && element->IgnoreLayout());
}

int LayoutGroup::CountLayoutChildren() const {
  int n = 0;
  ForEachLayoutChild([&](RectTransform&) { ++n; });
  return n;
}

// With both anchors on the parent's top-left corner, the anchored position is the pivot's distance
// from it, y negated because local space runs upwards: offset (10, 20), size (100, 40) and a
// centred pivot give (60, -40).
void LayoutGroup::PlaceChild(RectTransform& child, Vector2 offset, Vector2 childSize) {
  const Vector2 pivot = child.Pivot();
  const Vector2 anchored{offset.x + pivot.x * childSize.x, -(offset.y + (1 - pivot.y) * childSize.y)};
  const Vector2 corner{0, 1};
  child.Place(corner, corner, anchored, childSize);
}

Vector2 LayoutGroup::ChildSize(RectTransform& child, Vector2 parentSize) {
  Vector2 size = child.SizeIn(parentSize);
  if (const LayoutElement* element = child.Object().GetComponent<LayoutElement>(); element && element->Enabled()) {
    if (element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
    if (element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
  }
  return size;
}

void LayoutGroup::FitSelf(RectTransform& self, Vector2 parentSize) {
  if (_fit == Fit::None) return;
  const Vector2 size = self.SizeIn(parentSize);
  const Vector2 preferred = PreferredSize(size);
  Vector2 delta = self.SizeDelta();
  const Vector2 span = self.AnchorMax() - self.AnchorMin();
  // The anchors already supply part of the size, so only the rest goes into the delta: parent 400,
  // span 0.5 and preferred 250 leave 50.
  if (_fit == Fit::Horizontal || _fit == Fit::Both) delta.x = preferred.x - parentSize.x * span.x;
  if (_fit == Fit::Vertical || _fit == Fit::Both) delta.y = preferred.y - parentSize.y * span.y;
  if (!(delta == self.SizeDelta())) self.SetSizeDelta(delta);
}

void LayoutGroup::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _alignment = ReadTextAnchor(ctx, f, "childAlignment", _alignment);
  _fit = Fields::ReadEnum(
      ctx, f, "fitContent", _fit,
      {{"None", Fit::None}, {"Horizontal", Fit::Horizontal}, {"Vertical", Fit::Vertical}, {"Both", Fit::Both}});
  if (auto it = f.find("padding"); it != f.end()) {
    // [left, right, top, bottom] or one number for all four.
    if (it->is_number()) {
      const float p = it->get<float>();
      _padding = {p, p, p, p};
    } else if (it->is_array() && it->size() == 4 &&
               std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number(); })) {
      _padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
    } else {
      ctx.Fail("padding", "must be a number or [left, right, top, bottom]");
    }
  }
}

}  // namespace Engine::UI
