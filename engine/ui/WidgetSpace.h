#pragma once
// Widget positions on the logical screen (pixels, origin bottom-left, y up) outside the
// per-frame walk: for drags, and for automation that taps a widget by name.

#include "engine/render/RenderTypes.h"
#include "engine/runtime/Math.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

// The map from the object's local space to screen pixels; false when the object is not
// under a root canvas.
bool LocalToScreen(const SceneObject& object, Affine2& out);
// A screen point in the object's local space; false when not under a canvas or collapsed.
bool ScreenToLocal(const SceneObject& object, Vector2 screen, Vector2& local);

struct WidgetLocation {
  // The centre of the widget's rectangle in screen pixels.
  Vector2 centre;
  // Its rectangle's bounding box on screen.
  Engine::Rect bounds;
  // Active in the hierarchy under an active canvas, not scaled to nothing, not fully
  // transparent (its own graphic, else the graphic its button shows, times the canvas
  // groups above), and its centre not clipped away by a scrolling viewport.
  bool visible = false;
  // Found under an active canvas at all (false: inactive, or not a widget).
  bool found = false;
};

// Where a widget is and whether a person could see (and tap) it now.
WidgetLocation LocateWidget(const SceneObject& widget);

}  // namespace Engine::UI
