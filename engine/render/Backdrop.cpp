/*
 * Decides each frame whether the backdrop is drawn afresh or copied from a kept texture. Begin
 * compares the signature with the kept one and the last one: on a fresh object, A, B, B, B gives
 * Straight, Straight, Keep, Kept. After Keep the caller draws and must call EndKeep, which
 * restores the target.
 */
#include "engine/render/Backdrop.h"

#include <SDL.h>

namespace Engine {

Backdrop::~Backdrop() { Forget(); }

void Backdrop::Forget() {
  if (_picture) SDL_DestroyTexture(_picture);
  _picture = nullptr;
  _hasKept = false;
}

Backdrop::Step Backdrop::Begin(std::uint64_t signature, int width, int height) {
  // A picture of the old size would be stretched by the copy.
  if (_picture && (width != _width || height != _height)) Forget();
  if (_hasKept && signature == _kept) {
    CopyIntoTarget();
    return Step::Kept;
  }
  // A backdrop that changes from frame to frame (an animated ground) costs only its
  // signature: it is kept once it holds still.
  const bool heldStill = _hasLast && signature == _last;
  _last = signature;
  _hasLast = true;
  if (!heldStill) return Step::Straight;
  if (!_picture) {
    _picture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!_picture) return Step::Straight;
    _width = width;
    _height = height;
    SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_NONE);
  }
  _previousTarget = SDL_GetRenderTarget(_renderer);
  if (SDL_SetRenderTarget(_renderer, _picture) != 0) {
    Forget();
    return Step::Straight;
  }
  _kept = signature;
  _hasKept = true;
  return Step::Keep;
}

void Backdrop::EndKeep() {
  SDL_SetRenderTarget(_renderer, _previousTarget);
  CopyIntoTarget();
}

void Backdrop::CopyIntoTarget() {
  // A clip left by earlier drawing would cut the copy.
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
}

}  // namespace Engine
