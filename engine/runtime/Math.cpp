/*
 * Turns hex colour text into float components, writing the result only once the whole text has
 * proved valid.
 */
#include "engine/runtime/Math.h"

#include <cstring>

namespace Engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool Color::FromHex(const char* text, Color& out) {
  if (text == nullptr || text[0] != '#') return false;
  const std::size_t len = std::strlen(text + 1);
  if (len != 6 && len != 8) return false;
  // Alpha stays 1 when only six digits are given. "#FF8000" gives 255, 128 and 0, so about (1,
  // 0.502, 0, 1).
  float parts[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < len / 2; ++i) {
    const int hi = HexDigit(text[1 + 2 * i]);
    const int lo = HexDigit(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    parts[i] = static_cast<float>(hi * 16 + lo) / 255.f;
  }
  out = Color{parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace Engine
