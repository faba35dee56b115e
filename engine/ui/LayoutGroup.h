#pragma once
// Base of the layout groups: places the active children of its object inside its rectangle
// (less padding), aligned as a block, in sibling order. With `fitContent` it also grows or
// shrinks its own rectangle to what the children need (a scrolling list's content).
// The widget walk runs it on every visit; it only writes what changed.

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

class LayoutGroup : public Component {
 public:
  enum class Fit { None, Horizontal, Vertical, Both };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  TextAnchor ChildAlignment() const { return _alignment; }
  void SetChildAlignment(TextAnchor a) { _alignment = a; }
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& p) { _padding = p; }
  Fit FitContent() const { return _fit; }
  void SetFitContent(Fit fit) { _fit = fit; }

  // Resizes the own rectangle along the fitted axes to the preferred size.
  void FitSelf(RectTransform& self, Vector2 parentSize);
  // Places the children inside a rectangle of `size`.
  virtual void Arrange(RectTransform& self, Vector2 size) = 0;
  // The size the children need, padding included, for a rectangle now of `size`.
  virtual Vector2 PreferredSize(Vector2 size) = 0;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 protected:
  // Calls fn(RectTransform&) for every child that takes part in the layout.
  template <class Fn>
  void ForEachLayoutChild(Fn fn) const;
  int CountLayoutChildren() const;
  Vector2 AlignmentFraction() const { return AnchorFraction(_alignment); }
  // Puts a child's top-left corner at `offset` from the top-left of a parent of `parentSize`
  // (x rightwards, y downwards), with the size `childSize`.
  static void PlaceChild(RectTransform& child, Vector2 offset, Vector2 childSize);
  // The child's size for the layout: a layout element's preferred size, else its own.
  static Vector2 ChildSize(RectTransform& child, Vector2 parentSize);

 private:
  static bool TakesPart(const SceneObject& child);
  TextAnchor _alignment = TextAnchor::UpperLeft;
  Padding _padding;
  Fit _fit = Fit::None;
};

template <class Fn>
void LayoutGroup::ForEachLayoutChild(Fn fn) const {
  for (const auto& child : Object().Children()) {
    if (!TakesPart(*child)) continue;
    fn(*child->GetComponent<RectTransform>());
  }
}

}  // namespace Engine::UI
