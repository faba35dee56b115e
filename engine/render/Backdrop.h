#pragma once
// For SDL's software renderer: the frame's backdrop (the first camera's clear and the world
// layers under everything else: the playfield's ground and its picture) kept as one opaque
// picture while what it draws stays the same, and then copied in one pass instead of being
// cleared, filled and blended again every frame.
//
// What the backdrop draws is known by a signature: the context hashes every drawing call of
// the backdrop (positions in target pixels, colours, texture coordinates, textures and their
// uploads, blend modes, clips) without drawing. A backdrop that changed since the last frame
// is drawn straight into the target; one that has held still for a frame is drawn once into
// the kept picture, which then serves every frame until the signature changes.

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Backdrop {
 public:
  enum class Step {
    Kept,      // the kept picture is the backdrop: it has been copied into the target
    Straight,  // draw the backdrop into the target
    Keep,      // draw the backdrop into the kept picture (now the render target), then call EndKeep
  };

  explicit Backdrop(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~Backdrop();
  Backdrop(const Backdrop&) = delete;
  Backdrop& operator=(const Backdrop&) = delete;

  // What to do with this frame's backdrop of `signature`, on a target of `width` x `height`.
  Step Begin(std::uint64_t signature, int width, int height);
  // After a Keep: back to the previous render target, and the kept picture copied into it.
  void EndKeep();
  // Let go of the kept picture (the next backdrop is drawn straight again).
  void Forget();
  bool HasPicture() const { return _picture != nullptr; }

 private:
  void CopyIntoTarget();

  SDL_Renderer* _renderer;
  SDL_Texture* _picture = nullptr;
  SDL_Texture* _previousTarget = nullptr;
  int _width = 0, _height = 0;
  std::uint64_t _kept = 0, _last = 0;
  bool _hasKept = false, _hasLast = false;
};

}  // namespace Engine
