#include "game/LevelTools/FieldView.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

// The top of the screen the moves counter and the star bar cover, and the bottom the level's
// name is written in.
constexpr float kHudShare = 0.23f;
constexpr float kFootShare = 0.1f;
// World units (at scale 1) a drop's look reaches past its centre.
constexpr float kDropReach = 1.1f;

}  // namespace

bool FieldView::Holds(const std::vector<FieldDrop>& field, const Engine::Camera& camera, float scale) {
  const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  const Engine::Vector3 low = camera.ScreenToWorldOnPlane({0, h * kFootShare}),
                        high = camera.ScreenToWorldOnPlane({w, h * (1 - kHudShare)});
  const float reach = kDropReach * scale;
  return std::all_of(field.begin(), field.end(), [&](const FieldDrop& drop) {
    return drop.position.x - reach >= std::min(low.x, high.x) && drop.position.x + reach <= std::max(low.x, high.x) &&
           drop.position.y - reach >= std::min(low.y, high.y) && drop.position.y + reach <= std::max(low.y, high.y);
  });
}

}  // namespace Tovik::Pigmora::LevelTools
