/*
 * Rebuilds the level table at start-up from the sorted catalogue and empties the remote records,
 * which SetFireBaseData may fill later.
 */
#include "game/FirebaseDatabase.h"

#include "game/Levels/AllLevels.h"

namespace Tovik::Pigmora {

void FirebaseDatabase::Init() {
  _fireBaseData.clear();
  _allLevels.clear();
  const auto catalogue = AllLevels::Load();  // straight from the packaged resources
  for (const AllLevelsInfo* info : catalogue->SortedByLevelNumber()) _allLevels.push_back(*info);
}

void FirebaseDatabase::AfterInit() {}
void FirebaseDatabase::Dispose() {}

}  // namespace Tovik::Pigmora
