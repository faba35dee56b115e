#pragma once
// What decoding any bytes as an image file must guarantee, for the image fuzzer and the test
// that replays its seed corpus: no crash and no allocation beyond the limits, whatever the
// header claims; a picture that decodes is within the size limits.

#include <string>
#include <string_view>

#include "engine/render/ImageDecode.h"

namespace Fuzz {

inline std::string CheckImage(std::string_view bytes) {
  std::string problem;
  SDL_Surface* surface = Engine::ImageDecode::Decode(bytes, problem);
  if (!surface) return problem.empty() ? "a failed decode without a reason" : "";
  const bool within = surface->w > 0 && surface->h > 0 && surface->w <= Engine::ImageDecode::kMaxSide &&
                      surface->h <= Engine::ImageDecode::kMaxSide;
  SDL_FreeSurface(surface);
  return within ? "" : "a decoded picture beyond the size limits";
}

}  // namespace Fuzz
