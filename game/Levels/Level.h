#pragma once
// A level asset: the drops with their positions and colours, and the force parameters of
// the playfield. Defaults are the values a newly made asset starts with.

#include <vector>

#include "engine/runtime/Math.h"

namespace Tovik::Pigmora {

struct DropInfo {
  Engine::Vector3 position;
  int colour = 0;
  int colourSetNum = 0;

  DropInfo() = default;
  DropInfo(Engine::Vector3 position_, int colour_, int colourSetNum_)
      : position(position_), colour(colour_), colourSetNum(colourSetNum_) {}
};

struct Level {
  float density = 0.8f;
  float repelForse = 0.5f;
  float foeForce = 1.0f;
  float boundForce = 1.0f;
  Engine::Vector2 repelRadius{1.0f, 1.5f};
  Engine::Vector2 foeRadius{1.5f, 2.2f};
  int dropShapeID = 0;
  std::vector<DropInfo> drops;
};

}  // namespace Tovik::Pigmora
