#pragma once
// For SDL's software renderer: scaled copies of textures that do not change, made once and
// then drawn pixel for pixel. Scaling an image while drawing it costs SDL a stretch into a
// scratch surface every time; static layers (the menu background stretched to the screen, the
// ground's picture, frames) are drawn at the same size frame after frame, so their stretched
// copy is kept instead. A texture whose pixels have changed since its first upload (the liquid
// surface) is never kept, and copies not drawn for a while are let go.

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture;

class ScaledCopies {
 public:
  // Copies not drawn for this many frames are let go.
  static constexpr int kUnusedFrames = 120;
  // At most this many pixels are kept in all (about four 1080 x 1920 screens).
  static constexpr long long kMaxPixels = 4LL * 1080 * 1920;

  explicit ScaledCopies(SDL_Renderer* renderer) : _renderer(renderer) {}
  ~ScaledCopies();
  ScaledCopies(const ScaledCopies&) = delete;
  ScaledCopies& operator=(const ScaledCopies&) = delete;

  // `src` (texture pixels) of `texture` scaled to `w` x `h` and flipped as SDL's `flip` asks,
  // as a texture of exactly that size; null when `texture` is not static or the copy would not
  // fit. Makes the copy on first use: it changes the render target, so the caller has flushed.
  SDL_Texture* Get(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH, int w, int h,
                   int flip);
  // Once per frame drawn.
  void EndFrame();
  int Count() const { return static_cast<int>(_copies.size()); }

 private:
  struct Copy {
    std::uint64_t textureId;
    int srcX, srcY, srcW, srcH, w, h, flip;
    SDL_Texture* texture;
    std::int64_t lastUsed;
  };
  void Release(Copy& copy);

  SDL_Renderer* _renderer;
  std::vector<Copy> _copies;
  long long _pixels = 0;
  std::int64_t _frame = 0;
};

}  // namespace Engine
