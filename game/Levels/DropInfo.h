#pragma once
// One drop of a level asset: where it is created and in which colour.

#include "engine/runtime/Math.h"

namespace Tovik::Pigmora {

struct DropInfo {
  Engine::Vector3 position{};  // world position at which the drop is created
  int colour = 0;              // colour index within its colour set
  int colourSetNum = 0;        // index of the colour set in the colour-set asset

  DropInfo() = default;
  DropInfo(Engine::Vector3 position_, int colour_, int colourSetNum_)
      : position(position_), colour(colour_), colourSetNum(colourSetNum_) {}
  bool operator==(const DropInfo&) const = default;
};

}  // namespace Tovik::Pigmora
