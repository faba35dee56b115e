#include "engine/ui/Raycaster.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

SceneObject* RaycastTopmost(Vector2 screen) {
  SceneObject* hit = nullptr;
  WalkCanvases([&](const WidgetNode& node) {
    // A subtree clipped away at this point cannot be hit anywhere below either.
    if (node.clipped && !node.clip.Contains(screen)) return false;
    Graphic* g = node.parts ? node.parts->graphic : nullptr;
    if (!g || !g->Enabled() || !g->RaycastTarget() || !node.blocksRaycasts) return true;
    if (IsDegenerate(node.toScreen)) return true;
    if (node.localRect.Contains(node.toScreen.Inverse().Apply(screen))) hit = node.object;  // later ones are on top
    return true;
  });
  return hit;
}

}  // namespace Engine::UI
