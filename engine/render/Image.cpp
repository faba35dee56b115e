/*
 * Reads single pixels of an RGBA image and moves whole images to and from files through SDL
 * surfaces. SavePng encodes into a string by way of StringWriter and calls WriteFileChecked only
 * once the PNG is complete, so a failed encode never reaches the file. LoadPng has ImageDecode
 * read and decode the file, then repacks the result as RGBA rows without padding.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/CheckedWrite.h"
#include "engine/render/ImageDecode.h"

namespace Engine {

Color32 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {};
  // Widened to size_t before multiplying, so a large image cannot overflow int. Pixel (2, 1) of a
  // 10 wide image starts at byte (1 * 10 + 2) * 4 = 48.
  const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

namespace {

// An SDL stream that appends what is written to a string: the PNG is made in memory and
// written to its file with every write checked.
SDL_RWops* StringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  // The stream holds only the string's address, so the string must outlive it.
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    const auto end = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    // Writes only append, so the current position is always the string's size.
    return whence == RW_SEEK_CUR && offset == 0 ? end : -1;  // only "where are we" is asked
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool Image::SavePng(const std::filesystem::path& file, std::string* error) const {
  if (Empty()) {
    if (error) *error = "empty image";
    return false;
  }
  // The surface borrows the pixels rather than copying them, and SDL asks for a mutable pointer,
  // hence the cast.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  std::string png;
  SDL_RWops* writer = StringWriter(png);
  // The 1 has SDL_image close the writer, so it is not closed here.
  const int rc = writer ? IMG_SavePNG_RW(s, writer, 1) : -1;
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = "cannot encode " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return WriteFileChecked(file, png, error);
}

bool Image::LoadPng(const std::filesystem::path& file, Image& out, std::string* error) {
  std::string problem;
  SDL_Surface* loaded = ImageDecode::Load(file, problem);
  if (!loaded) {
    if (error) *error = problem;
    return false;
  }
  // The conversion makes a new surface, so the decoded one can go before the result is checked.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  // The caller's image is touched only from here on; a failed load leaves it as it was.
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<std::size_t>(s->w) * s->h * 4);
  SDL_LockSurface(s);
  // Copied row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * s->w * 4,
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

}  // namespace Engine
