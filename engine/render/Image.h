#pragma once
// An RGBA image in memory (rows top first): screenshots and pixel checks.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.h"

namespace Engine {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  // The pixel at (x, y), top-left origin; transparent black outside.
  Color32 At(int x, int y) const;
  // Same, with the logical screen's convention: origin bottom-left, y up.
  Color32 AtScreen(int x, int y) const { return At(x, height - 1 - y); }
  bool Empty() const { return width <= 0 || height <= 0; }

  // PNG through SDL2_image; false (and `error`) when it cannot be written or read.
  bool SavePng(const std::filesystem::path& file, std::string* error = nullptr) const;
  static bool LoadPng(const std::filesystem::path& file, Image& out, std::string* error = nullptr);
};

}  // namespace Engine
