#pragma once
// The one walk over the widget trees that drawing, hit testing, layout and widget lookup
// share: canvases in drawing order, each tree depth first in hierarchy order, inactive
// objects skipped with their subtrees. On the way down it syncs rectangles with their
// Transforms, runs layout groups, and carries the screen mapping, the canvas-group alpha
// and input flags, and the clip rectangle of enclosing masks. It allocates nothing.

#include <algorithm>
#include <cmath>

#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

struct WidgetNode {
  SceneObject* object = nullptr;
  RectTransform* rect = nullptr;  // null for a plain object inside a canvas
  const RectTransform::Parts* parts = nullptr;
  Affine2 toScreen;        // the object's local space to screen pixels
  Engine::Rect localRect;  // its rectangle in local space (empty without a RectTransform)
  Vector2 pivot;
  float alpha = 1;  // product of the enclosing canvas groups
  bool interactable = true;
  bool blocksRaycasts = true;
  bool clipped = false;   // true when an enclosing mask limits drawing and hits to `clip`
  Engine::Rect clip;      // in screen pixels
  float canvasScale = 1;  // screen pixels per canvas unit

  // The rectangle's corners on screen: bottom-left, bottom-right, top-right, top-left.
  void Corners(Vector2 out[4]) const {
    out[0] = toScreen.Apply({localRect.x, localRect.y});
    out[1] = toScreen.Apply({localRect.XMax(), localRect.y});
    out[2] = toScreen.Apply({localRect.XMax(), localRect.YMax()});
    out[3] = toScreen.Apply({localRect.x, localRect.YMax()});
  }
  Engine::Rect ScreenBounds() const {
    Vector2 c[4];
    Corners(c);
    float x0 = c[0].x, y0 = c[0].y, x1 = c[0].x, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, c[i].x), y0 = std::min(y0, c[i].y);
      x1 = std::max(x1, c[i].x), y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

// The overlap of two rectangles; zero-sized when they do not meet.
inline Engine::Rect IntersectRects(const Engine::Rect& a, const Engine::Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether the map collapses the plane (a zero scale): nothing on it can be hit then.
inline bool IsDegenerate(const Affine2& m) { return std::fabs(m.a * m.d - m.b * m.c) < 1e-12f; }

namespace detail {

template <class Visitor>
void WalkObject(SceneObject& object, const WidgetNode& parent, Vector2 parentSize, Visitor& visit) {
  if (!object.ActiveSelf()) return;
  WidgetNode node = parent;
  node.object = &object;
  node.rect = RectTransform::Of(object);
  node.parts = nullptr;
  Vector2 size{};
  LayoutGroup* layout = nullptr;
  if (node.rect) {
    node.parts = &node.rect->GetParts();
    layout = node.parts->layout && node.parts->layout->Enabled() ? node.parts->layout : nullptr;
    if (layout) layout->FitSelf(*node.rect, parentSize);
    size = node.rect->SizeIn(parentSize);
    node.rect->Sync(parentSize, parent.pivot);
    node.pivot = node.rect->Pivot();
    node.localRect = {-node.pivot.x * size.x, -node.pivot.y * size.y, size.x, size.y};
  } else {
    node.pivot = {};
    node.localRect = {};
  }
  const Transform& t = object.GetTransform();
  const Vector3 p = t.LocalPosition(), s = t.LocalScale();
  node.toScreen = parent.toScreen * Affine2::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
  if (node.parts && node.parts->group && node.parts->group->Enabled()) {
    const CanvasGroup& g = *node.parts->group;
    if (g.IgnoreParentGroups()) {
      node.alpha = g.Alpha();
      node.interactable = g.Interactable();
      node.blocksRaycasts = g.BlocksRaycasts();
    } else {
      node.alpha *= g.Alpha();
      node.interactable = node.interactable && g.Interactable();
      node.blocksRaycasts = node.blocksRaycasts && g.BlocksRaycasts();
    }
  }
  if (layout) layout->Arrange(*node.rect, size);
  if (!visit(static_cast<const WidgetNode&>(node))) return;
  WidgetNode childFrame = node;
  if (node.parts && node.parts->mask && node.parts->mask->Enabled()) {
    const Engine::Rect bounds = node.ScreenBounds();
    childFrame.clip = node.clipped ? IntersectRects(node.clip, bounds) : bounds;
    childFrame.clipped = true;
  }
  for (const auto& child : object.Children()) WalkObject(*child, childFrame, size, visit);
}

}  // namespace detail

// Walks one canvas's tree. `visit(const WidgetNode&)` returns false to skip the subtree.
template <class Visitor>
void WalkCanvas(Canvas& canvas, Visitor&& visit) {
  canvas.Refresh();
  WidgetNode root;
  root.canvasScale = canvas.ScaleFactor();
  // A screen canvas ignores whatever its parents do: its own Transform places it.
  detail::WalkObject(canvas.Object(), root, Vector2{}, visit);
}

// Walks every root canvas whose object is active in the hierarchy, in drawing order.
template <class Visitor>
void WalkCanvases(Visitor&& visit) {
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    if (!canvas->IsRootCanvas() || !canvas->Object().ActiveInHierarchy()) continue;
    WalkCanvas(*canvas, visit);
  }
}

}  // namespace Engine::UI
