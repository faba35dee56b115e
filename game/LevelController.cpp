#include "game/LevelController.h"

#include "playfield/Drop.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora {

bool LevelController::IsAllBallsOneColor() const {
  for (const Drop* drop : _liquid->Drops())
    if (drop->colour != _liquid->LastUsedColor()) return false;
  return true;
}

}  // namespace Tovik::Pigmora
