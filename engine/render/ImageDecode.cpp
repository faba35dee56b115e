#include "engine/render/ImageDecode.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstring>

#include "engine/platform/BoundedRead.h"

namespace Engine::ImageDecode {

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

std::string SizeProblem(std::uint64_t width, std::uint64_t height) {
  if (width == 0 || height == 0)
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
  if (width > kMaxSide || height > kMaxSide || width * height * 4 > kMaxDecodedBytes)
    return "its header claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
           std::to_string(kMaxSide) + " x " + std::to_string(kMaxSide);
  return "";
}

}  // namespace

std::string CheckHeader(std::string_view bytes) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < sizeof kPngSignature || std::memcmp(data, kPngSignature, sizeof kPngSignature) != 0)
    return "";  // not a PNG: the decoded picture is checked instead
  // The first chunk is IHDR: length (13), type, then width and height, big-endian.
  if (bytes.size() < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return "it is a PNG without its header chunk";
  return SizeProblem(BigEndian32(data + 16), BigEndian32(data + 20));
}

SDL_Surface* Decode(std::string_view bytes, std::string& problem) {
  if (std::string header = CheckHeader(bytes); !header.empty()) {
    problem = std::move(header);
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) {
    problem = SDL_GetError();
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load_RW(source, 1);
  if (!surface) {
    problem = IMG_GetError();
    return nullptr;
  }
  if (std::string size = SizeProblem(static_cast<std::uint64_t>(surface->w), static_cast<std::uint64_t>(surface->h));
      !size.empty()) {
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
