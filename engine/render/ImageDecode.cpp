/*
 * Finds an image's format from its leading bytes, checks the size its header claims and decodes it
 * with the matching SDL_image decoder. Load reads the file and hands the bytes to Decode, which
 * calls CheckHeader before it creates a stream. Each format has its own way of finding width and
 * height, and all of them end in SizeProblem. Problems travel as text, with an empty string
 * meaning none, and Load puts the file's name in front.
 */
#include "engine/render/ImageDecode.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/platform/BoundedRead.h"

namespace Engine::ImageDecode {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
  // Each byte is widened before its shift, since a byte of 0x80 or more shifted by 24 would not
  // fit a signed int.
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::string SizeProblem(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0)
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  // The sides are compared first, so the product is formed only for sides up to 8192 and cannot
  // overflow. 8192 x 8192 x 4 equals the byte limit exactly and passes.
  if (width > kMaxSide || height > kMaxSide || width * height * 4 > kMaxDecodedBytes)
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
  return "";
}

bool IsPng(std::string_view bytes) {
  return bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0;
}

bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xff\xd8\xff"; }

bool IsBmp(std::string_view bytes) { return bytes.size() >= 2 && bytes.substr(0, 2) == "BM"; }

// A BMP's size is in its info header: width and height, little-endian, the height negative for
// a picture stored top row first.
std::string BmpSizeProblem(std::string_view bytes) {
  // The height occupies bytes 22 to 25, the last ones read here.
  if (bytes.size() < 26) return "it is a BMP without its info header";
  const auto* d = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto little32 = [d](std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t{d[at]} | (std::uint32_t{d[at + 1]} << 8) |
                                     (std::uint32_t{d[at + 2]} << 16) | (std::uint32_t{d[at + 3]} << 24));
  };
  // Held in 64 bits so that negating the lowest 32-bit height below does not overflow.
  const std::int64_t width = little32(18), height = little32(22);
  if (width < 0) return "its header claims a width of " + std::to_string(width) + " pixels";
  return SizeProblem(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height < 0 ? -height : height));
}

// A JPEG's size is in its frame header (a SOF segment), after any number of other segments.
std::string JpegSizeProblem(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  // Skips the two-byte start marker; from here on, at stands on the 0xff that opens a segment.
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (data[at] != 0xff) return "it is a JPEG whose segments do not follow each other";
    const unsigned marker = data[at + 1];
    const std::size_t length = (std::size_t{data[at + 2]} << 8) | data[at + 3];
    // 0xc4, 0xc8 and 0xcc lie within the range of frame markers but do not start a frame.
    const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame) {
      // The size ends at offset 8, so nine bytes are needed; a cut-off frame header counts as
      // none.
      if (at + 9 > bytes.size()) break;
      // The file stores height before width, so the later pair goes first. Bytes 0x07 0x80 give 7
      // * 256 + 128 = 1920.
      return SizeProblem((std::uint64_t{data[at + 7]} << 8) | data[at + 8],
                         (std::uint64_t{data[at + 5]} << 8) | data[at + 6]);
    }
    if (length < 2) return "it is a JPEG with a segment shorter than its own length";
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    at += 2 + length;
  }
  return "it is a JPEG without a frame header";
}

}  // namespace

std::string CheckHeader(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (IsJpeg(bytes)) return JpegSizeProblem(bytes);
  if (IsBmp(bytes)) return BmpSizeProblem(bytes);
  if (!IsPng(bytes)) return "it is not a PNG, JPEG or BMP image";
  // The first chunk is IHDR: length (13), type, then width and height, big-endian.
  if (bytes.size() < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return "it is a PNG without its header chunk";
  // The 24 bytes required above end exactly with the height.
  return SizeProblem(BigEndian32(data + 16), BigEndian32(data + 20));
}

SDL_Surface* Decode(std::string_view bytes, std::string& problem) {
  if (std::string header = CheckHeader(bytes); !header.empty()) {
    problem = std::move(header);
    return nullptr;
  }
  // The stream reads the caller's bytes in place, so they must last until it is closed.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    problem = SDL_GetError();
    return nullptr;
  }
  // Only the decoder of the format found: the others are never given outside bytes.
  SDL_Surface* surface = IsPng(bytes)    ? IMG_LoadPNG_RW(source)
                         : IsJpeg(bytes) ? IMG_LoadJPG_RW(source)
                                         : IMG_LoadBMP_RW(source);
  // The decoders leave the stream open, so it is closed here whether or not they succeeded.
  SDL_RWclose(source);
  if (!surface) {
    problem = IMG_GetError();
    return nullptr;
  }
  if (std::string size = SizeProblem(static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h));
      !size.empty()) {
    // The caller gets null and cannot free the surface, so it is released here.
    SDL_FreeSurface(surface);
    problem = std::move(size);
    return nullptr;
  }
  return surface;
}

SDL_Surface* Load(const std::filesystem::path& file, std::string& problem) {
  std::string why;
  const auto bytes = ReadBoundedFile(file, kMaxFileBytes, why);
  SDL_Surface* surface = bytes ? Decode(*bytes, why) : nullptr;
  if (!surface) problem = "cannot read image " + file.string() + ": " + why;
  return surface;
}

}  // namespace Engine::ImageDecode
