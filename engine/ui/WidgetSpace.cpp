/*
 * Finds widgets on the screen on demand. LocalToScreen multiplies the transforms from the root
 * canvas down to one object, and ScreenToLocal inverts that map. LocateWidget uses the shared walk
 * instead, because alpha, clip and activity are gathered there. Both routes sync rectangles and
 * run layout groups as they go, so a query does more than read.
 */
#include "engine/ui/WidgetSpace.h"

#include <array>

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

namespace {

// The canvas at the root of the object's chain, or null.
Canvas* RootCanvasOf(const SceneObject& object) {
  Canvas* found = nullptr;
  // Goes on to the top of the chain, so the outermost canvas replaces any nested one.
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace

bool LocalToScreen(const SceneObject& object, Affine2& out) {
  // From the canvas down, syncing each rectangle with its parent's, as the walk does.
  std::array<const SceneObject*, 128> chain{};
  std::size_t n = 0;
  Canvas* canvas = RootCanvasOf(object);
  if (!canvas) return false;
  // Gathered from the object upwards and read backwards below. It stops at the canvas, whose
  // parents do not affect its place on the screen.
  for (const SceneObject* o = &object; o && n < chain.size(); o = o->Parent()) {
    chain[n++] = o;
    if (o == &canvas->Object()) break;
  }
  canvas->Refresh();
  Affine2 m;
  Vector2 parentSize{}, parentPivot{};
  for (std::size_t i = n; i-- > 0;) {
    const SceneObject& o = *chain[i];
    RectTransform* rect = RectTransform::Of(o);
    if (rect) {
      LayoutGroup* layout = rect->GetParts().layout;
      if (layout && !layout->Enabled()) layout = nullptr;
      // FitSelf runs before the size is read and Arrange after it, with that size; the children
      // are synced in later turns.
      if (layout) layout->FitSelf(*rect, parentSize);
      // Needs the parent's size and pivot, so it must come before the two are replaced by this
      // object's own.
      rect->Sync(parentSize, parentPivot);
      parentSize = rect->SizeIn(parentSize);
      parentPivot = rect->Pivot();
      if (layout) layout->Arrange(*rect, parentSize);
    } else {
      parentSize = {};
      parentPivot = {};
    }
    const Transform& t = o.GetTransform();
    const Vector3 p = t.LocalPosition(), s = t.LocalScale();
    m = m * Affine2::TRS({p.x, p.y}, t.LocalRotation(), {s.x, s.y});
  }
  out = m;
  return true;
}

bool ScreenToLocal(const SceneObject& object, Vector2 screen, Vector2& local) {
  Affine2 m;
  // A collapsed map has no inverse; `local` is then left as it was.
  if (!LocalToScreen(object, m) || IsDegenerate(m)) return false;
  local = m.Inverse().Apply(screen);
  return true;
}

WidgetLocation LocateWidget(const SceneObject& widget) {
  WidgetLocation where;
  WalkCanvases([&](const WidgetNode& node) {
    // Returning false only skips a subtree, so once the widget is found every further canvas is
    // turned away at its root.
    if (where.found) return false;
    // Goes down even through transparent or clipped widgets, unlike drawing, so a hidden widget is
    // still found.
    if (node.object != &widget) return true;
    where.found = true;
    where.bounds = node.ScreenBounds();
    where.centre = node.toScreen.Apply(node.localRect.Center());
    float alpha = node.alpha;
    const Graphic* graphic = node.parts ? node.parts->graphic : nullptr;
    if (!graphic)
      if (const Selectable* s = widget.GetComponent<Selectable>()) graphic = s->TargetGraphic();
    // The factors multiply: group alpha 0.5, colour 0.8 and tint 1 give 0.4.
    if (graphic) alpha *= graphic->GetColor().a * graphic->Tint().a;
    const bool clippedAway = node.clipped && !node.clip.Contains(where.centre);
    where.visible = alpha > 0 && !IsDegenerate(node.toScreen) && !clippedAway;
    return false;
  });
  return where;
}

}  // namespace Engine::UI
