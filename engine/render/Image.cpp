#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace Engine {

Color32 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool Image::SavePng(const std::filesystem::path& file, std::string* error) const {
  if (Empty()) {
    if (error) *error = "empty image";
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

bool Image::LoadPng(const std::filesystem::path& file, Image& out, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    if (error) *error = "cannot read " + file.string() + ": " + IMG_GetError();
    return false;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace Engine
