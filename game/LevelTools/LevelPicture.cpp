/*
 * Renders one frame, reads it back, and finds the square to cut by projecting the drops' mean
 * position and their reach through the camera. Each picture pixel then averages the screen pixels
 * under it, and the rounded corners go into alpha alone. The camera must be the one the frame is
 * drawn with, or the square misses the drops.
 */
#include "game/LevelTools/LevelPicture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

// World units of margin around the outermost drop centre: a drop's look reaches past it.
constexpr float kMarginUnits = 1.6f;
constexpr float kCornerFraction = 0.16f;

// Coverage of pixel (x, y) by a rounded square of `size` pixels: 1 inside, 0 outside, a
// one-pixel ramp on the rounded edge.
float Coverage(int x, int y, int size) {
  const float radius = size * kCornerFraction;
  const float px = x + 0.5f, py = y + 0.5f;
  // The nearest point of the inner square that the corner arcs are centred on. With size 128 the
  // radius is 20.48: pixel (0, 0) lies about 28.3 from that point, 7.8 beyond the radius, so its
  // coverage is 0; pixel (64, 0) lies 19.98 from it and gets 1.
  const float cx = std::clamp(px, radius, size - radius), cy = std::clamp(py, radius, size - radius);
  const float outside = std::hypot(px - cx, py - cy) - radius;
  return std::clamp(0.5f - outside, 0.f, 1.f);
}

}  // namespace

void LevelPicture::Write(const std::vector<FieldDrop>& field, const Engine::Camera& camera,
                         const std::filesystem::path& file, int size) {
  if (field.empty()) throw std::runtime_error("cannot draw " + file.string() + ": the level has no drops");
  std::string error;
  // An existing render system is reused; otherwise a headless one is made, which `render` owns
  // until the function returns.
  auto render = Engine::RenderSystem::Current() ? nullptr : Engine::RenderSystem::CreateHeadless(&error);
  Engine::RenderSystem* system = render ? render.get() : Engine::RenderSystem::Current();
  if (!system) throw std::runtime_error("cannot draw " + file.string() + ": " + error);
  system->RenderFrame();
  Engine::Image screen;
  if (!system->ReadPixels(screen))
    throw std::runtime_error("cannot draw " + file.string() + ": the frame cannot be read back");

  // The square around the drops, in screen pixels (rows top first).
  Engine::Vector3 centre{};
  // The mean of the positions; the empty field was refused above, so the division is sound.
  for (const FieldDrop& drop : field) centre = centre + drop.position * (1.f / field.size());
  float reach = 0;
  for (const FieldDrop& drop : field)
    reach = std::max(reach, std::hypot(drop.position.x - centre.x, drop.position.y - centre.y));
  reach += kMarginUnits;
  const Engine::Vector3 middle = camera.WorldToScreenPoint(centre);
  // One sideways offset gives the scale for both axes.
  const Engine::Vector3 edge = camera.WorldToScreenPoint(centre + Engine::Vector3{reach, 0, 0});
  // The minimum keeps the square from shrinking to nothing.
  const float half = std::max(2.f, std::abs(edge.x - middle.x));
  // Screen y counts upwards but image rows count down, hence the flip: at height 600, y 100 is row
  // 499.
  const float left = middle.x - half, top = (screen.height - 1 - middle.y) - half, side = 2 * half;

  Engine::Image picture;
  picture.width = picture.height = size;
  picture.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  const float step = side / size;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // The mean of the screen pixels this picture pixel covers.
      const int x0 = static_cast<int>(std::floor(left + x * step)),
                x1 = std::max(x0 + 1, static_cast<int>(std::floor(left + (x + 1) * step)));
      // As with the columns, at least one pixel is taken, so `count` is never 0 even when the
      // picture is larger than the square.
      const int y0 = static_cast<int>(std::floor(top + y * step)),
                y1 = std::max(y0 + 1, static_cast<int>(std::floor(top + (y + 1) * step)));
      float sum[4] = {};
      int count = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          // Where the square passes the screen's border, the border pixels are repeated.
          const Engine::Color32 c =
              screen.At(std::clamp(sx, 0, screen.width - 1), std::clamp(sy, 0, screen.height - 1));
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
          ++count;
        }
      const float cover = Coverage(x, y, size);
      std::uint8_t* out = &picture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int k = 0; k < 3; ++k) out[k] = static_cast<std::uint8_t>(std::lround(sum[k] / count));
      out[3] = static_cast<std::uint8_t>(std::lround(sum[3] / count * cover));
    }
  std::filesystem::create_directories(file.parent_path());
  if (!picture.SavePng(file, &error)) throw std::runtime_error("cannot write " + file.string() + ": " + error);
}

}  // namespace Tovik::Pigmora::LevelTools
