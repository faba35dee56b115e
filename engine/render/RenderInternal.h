#pragma once
// Render-module internals shared between its source files. Not for use outside engine/render.

#include <cstdint>

namespace Engine::detail {
// Grows whenever a renderer is destroyed: textures made for an older one are gone with it.
std::uint64_t& RendererGeneration();
}  // namespace Engine::detail
