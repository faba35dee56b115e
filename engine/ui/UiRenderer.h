#pragma once
// Draws every canvas into the render system's overlay pass: widgets in walk order (later
// siblings on top), each clipped by the masks above it.

namespace Engine {
class RenderContext;
}

namespace Engine::UI {

void DrawCanvases(RenderContext& ctx);

}  // namespace Engine::UI
