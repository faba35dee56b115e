#pragma once
// A level's button picture: the running game drawn once headless, the square of the screen
// around its drops cut out, scaled down to `size` pixels with rounded corners, as a PNG.

#include <filesystem>
#include <vector>

#include "game/LevelTools/FieldDrop.h"

namespace Engine {
class Camera;
}

namespace Tovik::Pigmora::LevelTools {

class LevelPicture {
 public:
  static constexpr int kSize = 128;
  // Throws std::runtime_error naming the file when it cannot be drawn or written.
  static void Write(const std::vector<FieldDrop>& field, const Engine::Camera& camera,
                    const std::filesystem::path& file, int size = kSize);
};

}  // namespace Tovik::Pigmora::LevelTools
