#pragma once
// The drops of a level as a field: as its asset places them, or as they lie on a playfield.

#include <vector>

#include "game/LevelTools/FieldDrop.h"

class Liquid;

namespace Tovik::Pigmora {
class Level;
}

namespace Tovik::Pigmora::LevelTools {

std::vector<FieldDrop> FieldOfLevel(const Level& level);
std::vector<FieldDrop> FieldOfPlayfield(const Liquid& liquid);

}  // namespace Tovik::Pigmora::LevelTools
