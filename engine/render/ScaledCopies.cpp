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
  copy.released = true;
  _pixels -= copy.pixels;
  copy.pixels = 0;
}

SDL_Texture* ScaledCopies::BeginDrawing(int w, int h) {
  SDL_Texture* copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!copy) return nullptr;
  _previousTarget = SDL_GetRenderTarget(_renderer);
  _previousClipped = SDL_RenderIsClipEnabled(_renderer);
  if (_previousClipped) SDL_RenderGetClipRect(_renderer, &_previousClip);
  SDL_SetRenderTarget(_renderer, copy);
  return copy;
}

void ScaledCopies::EndDrawing() {
  SDL_SetRenderTarget(_renderer, _previousTarget);
  SDL_RenderSetClipRect(_renderer, _previousClipped ? &_previousClip : nullptr);
}

SDL_Texture* ScaledCopies::Get(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH,
                               int w, int h, int flip) {
  // Only what has been uploaded once and never changed since.
  if (texture.Uploads() != 1 || w <= 0 || h <= 0) return nullptr;
  for (Copy& c : _copies)
    if (c.texture && c.Is(texture.Id(), srcX, srcY, srcW, srcH, w, h, flip, false, 0, 0xFFFFFFFF)) {
      c.lastUsed = _frame;
      return c.texture;
    }
  const long long pixels = static_cast<long long>(w) * h;
  if (_pixels + pixels > kMaxPixels) return nullptr;
  SDL_Texture* copy = BeginDrawing(w, h);
  if (!copy) return nullptr;
  // The pixels as they are, alpha included: the copy is blended when it is drawn.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(native, 255, 255, 255);
  SDL_SetTextureAlphaMod(native, 255);
  const SDL_Rect src{srcX, srcY, srcW, srcH};
  SDL_RenderCopyEx(_renderer, native, &src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  EndDrawing();
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
  Copy entry{texture.Id(), srcX, srcY, srcW, srcH, w, h, flip};
  entry.texture = copy;
  entry.lastUsed = _frame;
  entry.pixels = pixels;
  _copies.push_back(entry);
  _pixels += pixels;
  return copy;
}

SDL_Texture* ScaledCopies::GetTurned(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW,
                                     int srcH, int w, int h, int angle, int flip, std::uint32_t tint,
                                     const float corners[8], const float uvs[8], int boxW, int boxH) {
  if (texture.Uploads() != 1 || w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0) return nullptr;
  Copy* seen = nullptr;
  for (Copy& c : _copies)
    if (!c.released && c.Is(texture.Id(), srcX, srcY, srcW, srcH, w, h, flip, true, angle, tint)) {
      seen = &c;
      break;
    }
  if (seen && seen->texture) {
    seen->lastUsed = _frame;
    return seen->texture;
  }
  if (!seen || seen->lastUsed != _frame - 1) {
    if (seen) {
      seen->lastUsed = _frame;
    } else {
      Copy entry{texture.Id(), srcX, srcY, srcW, srcH, w, h, flip};
      entry.turned = true;
      entry.angle = angle;
      entry.tint = tint;
      entry.lastUsed = _frame;
      _copies.push_back(entry);
    }
    return nullptr;
  }
  const long long pixels = static_cast<long long>(boxW) * boxH;
  if (_pixels + pixels > kMaxPixels) return nullptr;
  SDL_Texture* copy = BeginDrawing(boxW, boxH);
  if (!copy) return nullptr;
  SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
  SDL_RenderClear(_renderer);
  // The texels times the tint, alpha included, on a transparent ground: the copy is blended
  // untinted when it is drawn.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(native, 255, 255, 255);
  SDL_SetTextureAlphaMod(native, 255);
  const SDL_Color color{static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16), static_cast<Uint8>(tint >> 8),
                        static_cast<Uint8>(tint)};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i)
    vertices[i] = {
        {corners[2 * i] + boxW * 0.5f, corners[2 * i + 1] + boxH * 0.5f}, color, {uvs[2 * i], uvs[2 * i + 1]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, native, vertices, 4, indices, 6);
  EndDrawing();
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  seen->texture = copy;
  seen->lastUsed = _frame;
  seen->pixels = pixels;
  _pixels += pixels;
  return copy;
}

int ScaledCopies::Count() const {
  return static_cast<int>(std::count_if(_copies.begin(), _copies.end(), [](const Copy& c) { return c.texture; }));
}

void ScaledCopies::EndFrame() {
  ++_frame;
  for (Copy& c : _copies)
    if (c.texture && _frame - c.lastUsed > kUnusedFrames) Release(c);
  // Pictures asked for once and not again in the next frame are forgotten.
  std::erase_if(_copies, [this](const Copy& c) { return c.released || (!c.texture && _frame - c.lastUsed > 1); });
}

}  // namespace Engine
