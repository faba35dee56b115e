/*
 * Turns a level's drop list or a playfield's live drops into the same plain form, in list order,
 * so that later steps need not know which it was.
 */
#include "game/LevelTools/LevelField.h"

#include "engine/scene/Transform.h"
#include "game/Levels/Level.h"
#include "playfield/Drop.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora::LevelTools {

std::vector<FieldDrop> FieldOfLevel(const Level& level) {
  std::vector<FieldDrop> field;
  for (const DropInfo& drop : level.drops) field.push_back({drop.position, drop.colour});
  return field;
}

std::vector<FieldDrop> FieldOfPlayfield(const Liquid& liquid) {
  std::vector<FieldDrop> field;
  // Positions are those at the moment of the call.
  for (const Drop* drop : liquid.Drops()) field.push_back({drop->Transf()->Position(), drop->colour});
  return field;
}

}  // namespace Tovik::Pigmora::LevelTools
