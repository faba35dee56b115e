/*
 * Paints the enabled graphics the canvas walk meets, keeping at most one clip pushed and changing
 * it only when the next painted widget needs another. The visitor's result tells the walk whether
 * to go down into the children.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/RenderContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

void DrawCanvases(RenderContext& ctx) {
  const Affine2 screen = ctx.ScreenSpaceTransform();
  bool clipping = false;
  Engine::Rect clip;
  WalkCanvases([&](const WidgetNode& node) {
    // Nothing under a collapsed scale, a transparent group or an empty clip can show.
    if (IsDegenerate(node.toScreen) || node.alpha <= 0) return false;
    if (node.clipped && (node.clip.width <= 0 || node.clip.height <= 0)) return false;
    Graphic* g = node.parts ? node.parts->graphic : nullptr;
    // A widget with nothing to paint may still have children that do.
    if (!g || !g->Enabled()) return true;
    if (node.clipped != clipping || (node.clipped && !(node.clip == clip))) {
      if (clipping) ctx.PopClip();
      if (node.clipped) {
        // The clip is in screen pixels, so it must be pushed under the screen transform.
        ctx.SetTransform(screen);
        ctx.PushClip(node.clip);
        clip = node.clip;
      }
      clipping = node.clipped;
    }
    g->Paint(ctx, node);
    return true;
  });
  // The last widget's clip is still pushed when the walk ends.
  if (clipping) ctx.PopClip();
  ctx.SetTransform(screen);
}

}  // namespace Engine::UI
