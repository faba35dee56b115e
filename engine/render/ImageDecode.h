#pragma once
// Decoding an image file's bytes, bounded: a file's header may claim any size, and a decoder
// allocates what the header claims before it finds out the data is not there. Only PNG (what
// the game ships), JPEG and BMP (what avatars may be) are decoded, each by its own decoder;
// the size a header claims is checked against the limits before anything is decoded, and
// every decoded picture is checked again.

#include <SDL.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::ImageDecode {

// Largest width and height, and the most RGBA bytes a picture may decode to.
inline constexpr int kMaxSide = 8192;
inline constexpr std::size_t kMaxDecodedBytes = std::size_t{kMaxSide} * kMaxSide * 4;
// An image file larger than this is refused unread.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

// "" when the bytes may be decoded; otherwise what is wrong ("its header claims 30000 x 30000
// pixels, more than 8192 x 8192").
std::string CheckHeader(std::string_view bytes);

// The decoded picture (the caller frees it), or null with `problem` set.
SDL_Surface* Decode(std::string_view bytes, std::string& problem);

// The file read (bounded) and decoded; null with `problem` naming the file and the problem.
SDL_Surface* Load(const std::filesystem::path& file, std::string& problem);

}  // namespace Engine::ImageDecode
