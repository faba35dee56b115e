#pragma once
// Whether a settled field is seen whole in the game's view: every drop, with the reach of its
// look, inside the camera's picture, below the moves counter and the star bar at the top and
// above the level's name at the bottom.

#include <vector>

#include "game/LevelTools/FieldDrop.h"

namespace Engine {
class Camera;
}

namespace Tovik::Pigmora::LevelTools {

class FieldView {
 public:
  // `scale`: the level's force scale, which a drop's look is drawn at.
  static bool Holds(const std::vector<FieldDrop>& field, const Engine::Camera& camera, float scale);
};

}  // namespace Tovik::Pigmora::LevelTools
