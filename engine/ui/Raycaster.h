#pragma once
// Hit testing: which widget is on top at a screen point.

#include "engine/runtime/Math.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {

// The object of the topmost raycast-target graphic under `screen` (drawn last among those
// hit, in every canvas), or null. Inactive, disabled, clipped-away, zero-scaled and
// non-blocking (canvas group) graphics are never hit.
SceneObject* RaycastTopmost(Vector2 screen);

}  // namespace Engine::UI
