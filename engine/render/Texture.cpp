/*
 * Keeps each texture's pixels in memory as the master copy and makes the SDL copy from them only
 * when a draw asks for it. Loading, building and SetPixels touch just the memory side and record
 * what changed, as a whole-texture flag or one bounding box. Native then creates or refreshes the
 * SDL texture, sends that change and clears the record. A generation number shared with the
 * renderer code tells whether an SDL texture still belongs to a live renderer.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/ImageDecode.h"
#include "engine/render/RenderInternal.h"

namespace Engine {

namespace {
// A texture keeps its pixels in the renderer's own format, converted once as they are set: the
// headless frame buffer and the window's target are ARGB8888, so blending a texture takes SDL's
// direct path (not the one that swaps every pixel's bytes), and sending a texture redrawn every
// frame (the liquid surface) to the renderer is a plain copy.
constexpr Uint32 kNativeFormat = SDL_PIXELFORMAT_ARGB8888;
static_assert(std::endian::native == std::endian::little);

// `count` pixels of straight RGBA bytes as ARGB8888 (0xAARRGGBB): one loop on vector lanes.
void FromRgba(const std::uint8_t* rgba, std::size_t count, std::uint32_t* out) {
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t p;  // 0xAABBGGRR: the bytes R, G, B, A read little-endian
    std::memcpy(&p, rgba + i * 4, 4);
    // Alpha and green already sit in the right place; only red and blue trade ends. Bytes 11 22 33
    // 44 load as 0x44332211 and come out as 0x44112233.
    out[i] = (p & 0xFF00FF00u) | (p & 0xFFu) << 16 | (p >> 16 & 0xFFu);
  }
}
}  // namespace

namespace detail {
// Counting starts at 1, so it differs from the 0 that a texture holds before its first native
// copy.
std::uint64_t& RendererGeneration() {
  static std::uint64_t generation = 1;
  return generation;
}
}  // namespace detail

Texture::~Texture() { ReleaseNative(); }

std::uint64_t Texture::NextId() {
  static std::uint64_t next = 0;
  return ++next;
}

void Texture::ReleaseNative() {
  // A destroyed renderer took its textures with it: only a live one's copy is ours to free.
  if (_native && _nativeGeneration == detail::RendererGeneration()) SDL_DestroyTexture(_native);
  _native = nullptr;
  _nativeRenderer = nullptr;
}

// Negative sizes become 0, and Native gives null for such a texture. A new texture starts out
// wholly dirty, so nothing needs marking here.
std::shared_ptr<Texture> Texture::FromPixels(int width, int height, const std::uint8_t* rgba) {
  auto t = std::make_shared<Texture>();
  t->_width = std::max(0, width);
  t->_height = std::max(0, height);
  t->_pixels.assign(static_cast<std::size_t>(t->_width) * t->_height, 0);
  if (rgba) FromRgba(rgba, t->_pixels.size(), t->_pixels.data());
  return t;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, kNativeFormat, 0);
  if (!converted) return nullptr;
  auto t = FromPixels(converted->w, converted->h, nullptr);
  SDL_LockSurface(converted);
  // Copied row by row because an SDL surface may pad its rows: `pitch` can exceed width * 4, while
  // _pixels has no gaps.
  for (int y = 0; y < converted->h; ++y)
    std::memcpy(t->_pixels.data() + static_cast<std::size_t>(y) * converted->w,
                static_cast<const std::uint8_t*>(converted->pixels) + static_cast<std::size_t>(y) * converted->pitch,
                static_cast<std::size_t>(converted->w) * 4);
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return t;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::filesystem::path& file, std::string* error) {
  std::string problem;
  SDL_Surface* surface = ImageDecode::Load(file, problem);
  if (!surface) {
    if (error) *error = problem;
    return nullptr;
  }
  auto t = FromSurface(surface);
  // FromSurface works on a converted copy, so the decoded surface is still ours to free, whether
  // or not the conversion succeeded.
  SDL_FreeSurface(surface);
  if (!t && error) *error = "cannot convert image " + file.string();
  return t;
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::uint8_t white[4] = {255, 255, 255, 255};
  static std::shared_ptr<Texture> texture = [] {
    auto t = FromPixels(1, 1, white);
    t->_filter = Filter::Nearest;
    return t;
  }();
  return texture;
}

void Texture::SetPixels(const std::uint8_t* rgba) {
  if (!rgba) return;
  FromRgba(rgba, _pixels.size(), _pixels.data());
  _dirty = true;
}

void Texture::SetPixels(int x, int y, int width, int height, const std::uint8_t* rgba, int pitch) {
  if (!rgba) return;
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(_width, x + width), y1 = std::min(_height, y + height);
  if (x1 <= x0 || y1 <= y0) return;
  // The source offset skips what was clipped on the left and top. With x = -2 and width 5, x0 is 0
  // and x1 is 3: each row skips 2 source pixels (8 bytes) and writes 3.
  for (int row = y0; row < y1; ++row)
    FromRgba(rgba + static_cast<std::size_t>(row - y) * pitch + static_cast<std::size_t>(x0 - x) * 4,
             static_cast<std::size_t>(x1 - x0), _pixels.data() + static_cast<std::size_t>(row) * _width + x0);
  // One box holds all the changes since the last upload, growing to cover each new one. Single
  // pixels changed at (0, 0) and (9, 9) make a 10 x 10 upload.
  if (_dirtyX1 <= _dirtyX0 || _dirtyY1 <= _dirtyY0) {
    _dirtyX0 = x0, _dirtyY0 = y0, _dirtyX1 = x1, _dirtyY1 = y1;
  } else {
    _dirtyX0 = std::min(_dirtyX0, x0), _dirtyY0 = std::min(_dirtyY0, y0);
    _dirtyX1 = std::max(_dirtyX1, x1), _dirtyY1 = std::max(_dirtyY1, y1);
  }
}

Color32 Texture::GetPixel(int x, int y) const {
  // Outside the texture the answer is a default Color32, so callers may probe past the edges.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  const std::uint32_t p = _pixels[static_cast<std::size_t>(y) * _width + x];
  return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
          static_cast<std::uint8_t>(p >> 24)};
}

void Texture::SetFilter(Filter filter) {
  _filter = filter;
  // Without a live native copy the choice is just stored; Native applies it when it creates one.
  if (_native && _nativeGeneration == detail::RendererGeneration())
    SDL_SetTextureScaleMode(_native, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer) {
  if (_width <= 0 || _height <= 0 || !renderer) return nullptr;
  // The pointer alone is not enough: a new renderer can be allocated at the old one's address, and
  // the generation tells them apart.
  if (_native && (_nativeRenderer != renderer || _nativeGeneration != detail::RendererGeneration())) ReleaseNative();
  if (!_native) {
    _native = SDL_CreateTexture(renderer, kNativeFormat, SDL_TEXTUREACCESS_STATIC, _width, _height);
    if (!_native) return nullptr;
    _nativeRenderer = renderer;
    _nativeGeneration = detail::RendererGeneration();
    SDL_SetTextureScaleMode(_native, _filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // A fresh SDL texture has undefined contents, so everything must be sent, whatever was
    // uploaded before.
    _dirty = true;
  }
  // A whole upload takes in any pending region too, which is why the box is cleared below in both
  // cases.
  if (_dirty) {
    SDL_UpdateTexture(_native, nullptr, _pixels.data(), _width * 4);
    _dirty = false;
    ++_uploads;
    _opaque = std::all_of(_pixels.begin(), _pixels.end(), [](std::uint32_t p) { return p >> 24 == 255; });
  } else if (_dirtyX1 > _dirtyX0 && _dirtyY1 > _dirtyY0) {
    const SDL_Rect r{_dirtyX0, _dirtyY0, _dirtyX1 - _dirtyX0, _dirtyY1 - _dirtyY0};
    // The pointer starts at the region's first pixel, but the pitch stays a full texture row,
    // since the region is read in place from _pixels.
    SDL_UpdateTexture(_native, &r, _pixels.data() + static_cast<std::size_t>(r.y) * _width + r.x, _width * 4);
    ++_uploads;
    // Only a whole upload scans the alphas. After a partial one the answer falls back to false
    // rather than rescanning every pixel.
    _opaque = false;
  }
  _dirtyX0 = _dirtyY0 = _dirtyX1 = _dirtyY1 = 0;
  return _native;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
  if (!texture) return nullptr;
  const Rect r{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  return std::make_shared<Sprite>(std::move(texture), r, Vector2{0.5f, 0.5f}, pixelsPerUnit);
}

// Pixel positions over the texture size: a rect from x = 32 to 64 in a 128 pixel wide texture
// gives U0 = 0.25 and U1 = 0.5. With no texture or a zero size the four give the full 0 to 1
// range.
float Sprite::U0() const { return texture && texture->Width() ? rect.x / texture->Width() : 0.f; }
float Sprite::V0() const { return texture && texture->Height() ? rect.y / texture->Height() : 0.f; }
float Sprite::U1() const { return texture && texture->Width() ? rect.XMax() / texture->Width() : 1.f; }
float Sprite::V1() const { return texture && texture->Height() ? rect.YMax() / texture->Height() : 1.f; }

}  // namespace Engine
