#pragma once
// Textures and sprites.
//
// A Texture keeps its pixels in memory (8 bits a channel, set and read as RGBA, kept in the
// renderer's own format) and makes the GPU/renderer copy on demand, so textures can be loaded
// or built before any renderer exists, and survive a renderer being replaced. Load PNG files
// through the resources:
//   auto tex = Engine::Resources::Load<Engine::Texture>("Images/Drop");   // Images/Drop.png
//   auto spr = Engine::Resources::Load<Engine::Sprite>("Images/Drop");    // the whole texture
// A sprite may carry a sidecar "<path>.sprite.json" beside the PNG:
//   { "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "rect": [x, y, w, h], "border": [l, b, r, t] }

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace Engine {

class Texture {
 public:
  enum class Filter : std::uint8_t { Linear, Nearest };

  Texture() = default;
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // From straight (not premultiplied) RGBA bytes, rows top first; `pixels` may be null (transparent).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
  // From any SDL surface (copied and converted; the caller keeps ownership of `surface`).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  // A PNG (or any format SDL2_image reads); null when it cannot be read.
  static std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);
  // A 1x1 opaque white texture (untextured drawing).
  static const std::shared_ptr<Texture>& White();

  int Width() const { return _width; }
  int Height() const { return _height; }
  // Replaces every pixel (same size), RGBA rows top first.
  void SetPixels(const std::uint8_t* rgba);
  // Replaces the `width` x `height` region whose top-left pixel is (x, y) from RGBA rows
  // `pitch` bytes apart (clipped to the texture); only changed regions are sent to the
  // renderer (a texture redrawn every frame).
  void SetPixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch);
  // The pixel at (x, y), top-left origin.
  Color32 GetPixel(int x, int y) const;

  // Unique for the run, never reused (keys of caches that outlive a texture).
  std::uint64_t Id() const { return _id; }
  // Times the pixels were sent to a renderer: 1 for a texture that never changed after its first draw.
  int Uploads() const { return _uploads; }
  // Whether every pixel was opaque at the last whole upload (false after a partial one).
  bool Opaque() const { return _opaque; }

  Filter GetFilter() const { return _filter; }
  void SetFilter(Filter filter);

  // Engine side: the renderer's copy, made or refreshed on demand.
  SDL_Texture* Native(SDL_Renderer* renderer);

 private:
  void ReleaseNative();
  static std::uint64_t NextId();
  std::uint64_t _id = NextId();
  int _uploads = 0;
  bool _opaque = false;
  int _width = 0, _height = 0;
  std::vector<std::uint32_t> _pixels;  // ARGB8888
  Filter _filter = Filter::Linear;
  SDL_Texture* _native = nullptr;
  SDL_Renderer* _nativeRenderer = nullptr;
  std::uint64_t _nativeGeneration = 0;
  bool _dirty = true;
  // Region changed since the last upload (when not wholly dirty); empty when none.
  int _dirtyX0 = 0, _dirtyY0 = 0, _dirtyX1 = 0, _dirtyY1 = 0;
};

// A region of a texture placed in the world: `rect` in texture pixels (top-left origin),
// `pivot` normalised within the rect (0,0 bottom-left, 1,1 top-right), `pixelsPerUnit`
// texture pixels per world unit, and a nine-slice `border` (left, bottom, right, top) in pixels.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.f)
      : texture(std::move(texture)), rect(rect), pivot(pivot), pixelsPerUnit(pixelsPerUnit) {}
  // The whole texture, pivot centred.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f);

  std::shared_ptr<Texture> texture;
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.f;
  struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
  } border;
  std::string name;

  // Size in world units.
  Vector2 Size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Texture coordinates of the rect (0..1, origin top-left): u0, v0 at the top-left corner.
  float U0() const;
  float V0() const;
  float U1() const;
  float V1() const;
};

}  // namespace Engine
