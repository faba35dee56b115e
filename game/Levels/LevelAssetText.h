#pragma once
// The text a level asset is written back as, in the layout of the packaged levels, so that a
// change shows in version control as just the lines that changed:
//
//   {
//     "density": 0.8, "repelForse": 0.5, "foeForce": 1, "boundForce": 1,
//     "repelRadius": [1, 1.5], "foeRadius": [1.5, 2.2], "dropShapeID": 0,
//     "hint": "Prefabs/Hints/Level_00",
//     "drops": [
//       {"position": [-1.864, 5.209, 0], "colour": 0, "colourSetNum": 0},
//       ...
//     ]
//   }
//
// Keys always in this order; numbers as the shortest decimal that reads back as the same
// float, whole numbers without a decimal point. Level::FromJson reads the text back into an
// equal level.

#include <string>

#include "game/Levels/Level.h"

namespace Tovik::Pigmora {

// Throws std::invalid_argument naming the field when a value is not a finite number (a
// field that blew up must not turn the asset into a file nothing can read).
std::string LevelAssetText(const Level& level);

// One number as the asset texts write it ("0.8", "1", "-2.4800003"). Throws
// std::invalid_argument naming `field` when the value is not finite.
std::string AssetNumberText(float value, const std::string& field);

}  // namespace Tovik::Pigmora
