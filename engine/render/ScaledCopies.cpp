#include "engine/render/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

ScaledCopies::~ScaledCopies() {
  for (Copy& c : _copies) Release(c);
}

void ScaledCopies::Release(Copy& copy) {
  if (copy.texture) SDL_DestroyTexture(copy.texture);
  copy.texture = nullptr;
  _pixels -= static_cast<long long>(copy.w) * copy.h;
}

SDL_Texture* ScaledCopies::Get(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH,
                               int w, int h, int flip) {
  // Only what has been uploaded once and never changed since.
  if (texture.Uploads() != 1 || w <= 0 || h <= 0) return nullptr;
  for (Copy& c : _copies)
    if (c.textureId == texture.Id() && c.srcX == srcX && c.srcY == srcY && c.srcW == srcW && c.srcH == srcH &&
        c.w == w && c.h == h && c.flip == flip) {
      c.lastUsed = _frame;
      return c.texture;
    }
  const long long pixels = static_cast<long long>(w) * h;
  if (_pixels + pixels > kMaxPixels) return nullptr;
  SDL_Texture* copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
  SDL_Rect clip{};
  const bool clipped = SDL_RenderIsClipEnabled(_renderer);
  if (clipped) SDL_RenderGetClipRect(_renderer, &clip);
  SDL_SetRenderTarget(_renderer, copy);
  // The pixels as they are, alpha included: the copy is blended when it is drawn.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(native, 255, 255, 255);
  SDL_SetTextureAlphaMod(native, 255);
  const SDL_Rect src{srcX, srcY, srcW, srcH};
  SDL_RenderCopyEx(_renderer, native, &src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  SDL_SetRenderTarget(_renderer, previous);
  SDL_RenderSetClipRect(_renderer, clipped ? &clip : nullptr);
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
  _copies.push_back({texture.Id(), srcX, srcY, srcW, srcH, w, h, flip, copy, _frame});
  _pixels += pixels;
  return copy;
}

void ScaledCopies::EndFrame() {
  ++_frame;
  for (Copy& c : _copies)
    if (_frame - c.lastUsed > kUnusedFrames) Release(c);
  std::erase_if(_copies, [](const Copy& c) { return c.texture == nullptr; });
}

}  // namespace Engine
