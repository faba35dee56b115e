/*
 * Keeps ready-made scaled, tinted or turned pictures of textures so that they can be drawn again
 * without the work. Get and GetTurned build a key from everything that sets the picture apart and
 * pass it to StartCopy, which returns a kept copy, a new render target to fill, or neither. When
 * there is a target, they draw into it and FinishCopy stores it under the key and puts the old
 * target back. EndFrame must run once per frame, because its counter decides both when a picture
 * has held still and when a copy is dropped.
 */
#include "engine/render/ScaledCopies.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace Engine {

// Has to run while the SDL renderer still exists, since its textures go with it.
ScaledCopies::~ScaledCopies() {
  for (Copy& c : _copies) Release(c);
}

// Gives the pixels back to the budget and marks the entry; EndFrame erases it from the list.
void ScaledCopies::Release(Copy& copy) {
  if (copy.texture) SDL_DestroyTexture(copy.texture);
  copy.texture = nullptr;
  copy.released = true;
  _pixels -= copy.pixels;
  copy.pixels = 0;
}

SDL_Texture* ScaledCopies::BeginDrawing(int w, int h) {
  SDL_Texture* copy = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  // Nothing has been saved or changed yet on failure, so EndDrawing must not follow.
  if (!copy) return nullptr;
  _previousTarget = SDL_GetRenderTarget(_renderer);
  _previousClipped = SDL_RenderIsClipEnabled(_renderer);
  if (_previousClipped) SDL_RenderGetClipRect(_renderer, &_previousClip);
  SDL_SetRenderTarget(_renderer, copy);
  return copy;
}

void ScaledCopies::EndDrawing() {
  // The target goes back before the clip, because the clip applies to the current target.
  SDL_SetRenderTarget(_renderer, _previousTarget);
  SDL_RenderSetClipRect(_renderer, _previousClipped ? &_previousClip : nullptr);
}

ScaledCopies::Copy* ScaledCopies::Find(const Copy& key) {
  for (Copy& c : _copies)
    if (!c.released && c.Is(key)) return &c;
  return nullptr;
}

ScaledCopies::Copy* ScaledCopies::Ready(const Copy& key, bool heldStill) {
  Copy* seen = Find(key);
  if (seen && seen->texture) return seen;
  // A picture first asked for in frame 5 is noted with lastUsed 5 and may be made in frame 6.
  // Asking twice within frame 5 does not count.
  if (heldStill && (!seen || seen->lastUsed != _frame - 1)) {
    // Noted: made if it is asked for again in the next frame.
    if (seen)
      seen->lastUsed = _frame;
    else
      _copies.push_back(key);
    return nullptr;
  }
  if (!seen) {
    // The returned pointer lasts until the list next grows or is erased from, so FinishCopy looks
    // the entry up again.
    _copies.push_back(key);
    seen = &_copies.back();
  }
  return seen;
}

ScaledCopies::Start ScaledCopies::StartCopy(const Copy& key, bool heldStill, int w, int h) {
  Copy* copy = Ready(key, heldStill);
  if (!copy) return {};
  if (copy->texture) {
    copy->lastUsed = _frame;
    return {copy->texture, nullptr};
  }
  // A full budget refuses new copies and evicts none; room returns when EndFrame releases unused
  // ones. The cast keeps the product from overflowing int.
  if (_pixels + static_cast<long long>(w) * h > kMaxPixels) return {};
  return {nullptr, BeginDrawing(w, h)};
}

SDL_Texture* ScaledCopies::FinishCopy(const Copy& key, const Start& start) {
  EndDrawing();
  int w = 0, h = 0;
  SDL_QueryTexture(start.made, nullptr, nullptr, &w, &h);
  SDL_SetTextureScaleMode(start.made, SDL_ScaleModeNearest);
  // Relies on Ready having added the entry, so nothing may remove it between StartCopy and here.
  Copy& copy = *Find(key);
  copy.texture = start.made;
  copy.lastUsed = _frame;
  copy.pixels = static_cast<long long>(w) * h;
  _pixels += copy.pixels;
  return start.made;
}

SDL_Texture* ScaledCopies::Get(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH,
                               int w, int h, int flip, std::uint32_t tint) {
  // Only what has been uploaded once and never changed since.
  if (texture.Uploads() != 1 || w <= 0 || h <= 0) return nullptr;
  Copy key{texture.Id(), srcX, srcY, srcW, srcH, w, h, flip};
  key.tint = tint;
  key.lastUsed = _frame;
  // Tinted copies wait for a tint that holds (a fading colour would make one every frame).
  const Start start = StartCopy(key, tint != kUntinted, w, h);
  if (!start.made) return start.kept;
  // The pixels as they are (times the tint), alpha included: the copy is blended when drawn.
  SDL_SetTextureBlendMode(native, SDL_BLENDMODE_NONE);
  // Unpacks 0xRRGGBBAA: 0xFF8040C0 gives red 255, green 128, blue 64 and alpha 192.
  SDL_SetTextureColorMod(native, static_cast<Uint8>(tint >> 24), static_cast<Uint8>(tint >> 16),
                         static_cast<Uint8>(tint >> 8));
  SDL_SetTextureAlphaMod(native, static_cast<Uint8>(tint));
  const SDL_Rect src{srcX, srcY, srcW, srcH};
  // The null destination fills the whole target, so no clear is needed first.
  SDL_RenderCopyEx(_renderer, native, &src, nullptr, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // The modulation stays with the texture and would tint later draws.
  SDL_SetTextureColorMod(native, 255, 255, 255);
  SDL_SetTextureAlphaMod(native, 255);
  return FinishCopy(key, start);
}

SDL_Texture* ScaledCopies::GetTurned(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW,
                                     int srcH, int w, int h, int angle, int flip, std::uint32_t tint,
                                     const float corners[8], const float uvs[8], int boxW, int boxH) {
  if (texture.Uploads() != 1 || w <= 0 || h <= 0 || boxW <= 0 || boxH <= 0) return nullptr;
  // The corners, uvs and box size are not part of the key, so they must follow from the fields
  // that are.
  Copy key{texture.Id(), srcX, srcY, srcW, srcH, w, h, flip};
  key.turned = true;
  key.angle = angle;
  key.tint = tint;
  key.lastUsed = _frame;
  const Start start = StartCopy(key, true, boxW, boxH);
  if (!start.made) return start.kept;
  // A turned picture leaves parts of its box uncovered; they must be transparent.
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
  // Moves the corners from about the centre into the box: in a box 100 wide, x = -50 becomes 0.
  for (int i = 0; i < 4; ++i)
    vertices[i] = {
        {corners[2 * i] + boxW * 0.5f, corners[2 * i + 1] + boxH * 0.5f}, color, {uvs[2 * i], uvs[2 * i + 1]}};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(_renderer, native, vertices, 4, indices, 6);
  SDL_SetTextureBlendMode(start.made, SDL_BLENDMODE_BLEND);
  return FinishCopy(key, start);
}

int ScaledCopies::Count() const {
  return static_cast<int>(std::count_if(_copies.begin(), _copies.end(), [](const Copy& c) { return c.texture; }));
}

// A copy last drawn in frame 10 goes when the counter reaches 131, the first difference above 120.
void ScaledCopies::EndFrame() {
  ++_frame;
  for (Copy& c : _copies)
    if (c.texture && _frame - c.lastUsed > kUnusedFrames) Release(c);
  // Pictures asked for once and not again in the next frame are forgotten.
  std::erase_if(_copies, [this](const Copy& c) { return c.released || (!c.texture && _frame - c.lastUsed > 1); });
}

}  // namespace Engine
