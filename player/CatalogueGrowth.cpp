/*
 * Brings a loaded record in line with the current catalogues, editing it in place and returning
 * how many entries were touched. One function appends what is missing, the other corrects the
 * packs of stored levels; a second run with the same catalogues changes nothing and returns 0.
 */
#include "player/CatalogueGrowth.h"

#include <algorithm>
#include <unordered_set>

#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "player/UserLocalData.h"

namespace Tovik::Pigmora {

namespace {

template <class T, class Key>
std::unordered_set<int> KeysOf(const std::vector<T>& items, Key key) {
  std::unordered_set<int> keys;
  for (const T& item : items) keys.insert(key(item));
  return keys;
}

}  // namespace

int AppendMissingCatalogueEntries(UserLocalData& record, const AllLevels& levels, const AllDropShapeTypes& shapes,
                                  const DataBackgroundTypes& grounds) {
  int added = 0;
  auto storedLevels = KeysOf(record.levelsData, [](const LevelData& d) { return d.levelNum; });
  for (const AllLevelsInfo* info : levels.SortedByLevelNumber()) {
    // The insert both tests and marks the number, so a number repeated in the catalogue still
    // yields one entry. With levels 1 and 2 stored and 1, 2 and 3 in the catalogue, only 3 is
    // added.
    if (!storedLevels.insert(info->levelNumber).second) continue;
    record.levelsData.emplace_back(info->levelNumber, 0, info->packType, false);
    ++added;
  }
  auto storedSkins = KeysOf(record.shopSkinData, [](const ShopSkinData& d) { return d.Id; });
  for (const DropShapeInfo& info : shapes.AllDropShapeInfos()) {
    if (!storedSkins.insert(info.Id).second) continue;
    record.shopSkinData.emplace_back(info.Id, false);
    ++added;
  }
  auto storedGrounds = KeysOf(record.shopGroundData, [](const ShopGroundData& d) { return d.Id; });
  for (const BackGroundInfo& info : grounds.AllBackGrondTypes()) {
    if (!storedGrounds.insert(info.id).second) continue;
    record.shopGroundData.emplace_back(info.id, false);
    ++added;
  }
  return added;
}

int AlignStoredLevelPacks(UserLocalData& record, const AllLevels& levels) {
  int changed = 0;
  // Entries are changed through the reference, and only a differing pack counts.
  for (LevelData& entry : record.levelsData)
    if (const AllLevelsInfo* info = levels.Find(entry.levelNum); info && info->packType != entry.packType) {
      entry.packType = info->packType;
      ++changed;
    }
  return changed;
}

}  // namespace Tovik::Pigmora
