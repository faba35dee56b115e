#pragma once
// For SDL's software renderer: scaled copies of textures that do not change, made once and
// then drawn pixel for pixel. Scaling an image while drawing it costs SDL a stretch into a
// scratch surface every time; static layers (the menu background stretched to the screen, the
// ground's picture, frames) are drawn at the same size frame after frame, so their stretched
// copy is kept instead. A texture whose pixels have changed since its first upload (the liquid
// surface) is never kept, and copies not drawn for a while are let go.

#include <cstdint>
#include <vector>

#include <SDL_rect.h>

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

  static constexpr std::uint32_t kUntinted = 0xFFFFFFFF;
  // `src` (texture pixels) of `texture` scaled to `w` x `h`, flipped as SDL's `flip` asks and
  // tinted by `tint` (0xRRGGBBAA), as a texture of exactly that size; null when `texture` is
  // not static or the copy would not fit. Makes the copy on first use (a tinted one when the
  // same tint was asked for in the frame before too): it changes the render target, so the
  // caller has flushed.
  SDL_Texture* Get(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH, int w, int h,
                   int flip, std::uint32_t tint = kUntinted);
  // A turned picture: `src` of `texture` on a `w` x `h` rectangle turned by `angle` (in
  // eighths of a degree; the corners, in target pixels about their centre, and their texture
  // coordinates are `corners` and `uvs`), tinted by `tint`, drawn once into a transparent
  // texture of its bounding box (`boxW` x `boxH`). Made only when the same picture was asked
  // for in the frame before too, so a picture turning or changing colour every frame never
  // makes one; null until then (and when `texture` is not static).
  SDL_Texture* GetTurned(const Texture& texture, SDL_Texture* native, int srcX, int srcY, int srcW, int srcH, int w,
                         int h, int angle, int flip, std::uint32_t tint, const float corners[8], const float uvs[8],
                         int boxW, int boxH);
  // Once per frame drawn.
  void EndFrame();
  // Copies made (pictures asked for once only are not counted).
  int Count() const;

 private:
  struct Copy {
    std::uint64_t textureId;
    int srcX, srcY, srcW, srcH, w, h, flip;
    int angle = 0;
    std::uint32_t tint = 0xFFFFFFFF;
    SDL_Texture* texture = nullptr;  // null: asked for once, not made yet (tinted and turned pictures)
    std::int64_t lastUsed = 0;
    bool turned = false;
    bool released = false;
    long long pixels = 0;
    bool Is(const Copy& o) const {
      return textureId == o.textureId && srcX == o.srcX && srcY == o.srcY && srcW == o.srcW && srcH == o.srcH &&
             w == o.w && h == o.h && flip == o.flip && turned == o.turned && angle == o.angle && tint == o.tint;
    }
  };
  // Makes a target texture of `w` x `h` and makes it the render target; the previous target
  // and clip go back with EndDrawing.
  SDL_Texture* BeginDrawing(int w, int h);
  void EndDrawing();
  Copy* Find(const Copy& key);
  // The copy of `key` to draw or to make now; null when it is to wait (`heldStill`: made only
  // when asked for in two frames running).
  Copy* Ready(const Copy& key, bool heldStill);
  // The kept copy of `key` to draw, or a new texture of `w` x `h` to draw it into now (the
  // render target until FinishCopy keeps it); both null when it is to wait or would not fit.
  struct Start {
    SDL_Texture* kept = nullptr;
    SDL_Texture* made = nullptr;
  };
  Start StartCopy(const Copy& key, bool heldStill, int w, int h);
  SDL_Texture* FinishCopy(const Copy& key, const Start& start);
  void Release(Copy& copy);

  SDL_Renderer* _renderer;
  SDL_Texture* _previousTarget = nullptr;
  SDL_Rect _previousClip{};
  bool _previousClipped = false;
  std::vector<Copy> _copies;
  long long _pixels = 0;
  std::int64_t _frame = 0;
};

}  // namespace Engine
