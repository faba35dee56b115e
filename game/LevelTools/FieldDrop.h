#pragma once
// One drop of a settled playfield as the level tools see it: where it lies and its colour.

#include "engine/runtime/Math.h"

namespace Tovik::Pigmora::LevelTools {

struct FieldDrop {
  Engine::Vector3 position{};
  int colour = 0;
};

}  // namespace Tovik::Pigmora::LevelTools
