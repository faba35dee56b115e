/*
 * Turns the catalogue's JSON into checked records and answers lookups on them. Load asks the
 * engine's resources for the asset, and FromJson builds it, loading each record's level asset on
 * the way and failing at the first bad field. The lookups hand out plain pointers into
 * allLevelsInfos, so these hold only while the catalogue lives and that vector is left unchanged.
 */
#include "game/Levels/AllLevels.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/Levels/AssetFields.h"
#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

namespace {

// Initialised for its side effect, the registration of the loader; Load mentions it so that it
// counts as used.
const bool registered = RegisterJsonAssetLoader<AllLevels>();

}  // namespace

const AllLevelsInfo* AllLevels::Find(int levelNumber) const {
  for (const auto& info : allLevelsInfos)
    if (info.levelNumber == levelNumber) return &info;
  return nullptr;
}

// Compares addresses, so an equal copy of a level isn't found. The null test keeps a null argument
// from matching a record whose level is null.
const AllLevelsInfo* AllLevels::FindByLevel(const Level* level) const {
  for (const auto& info : allLevelsInfos)
    if (level && info.level.get() == level) return &info;
  return nullptr;
}

// Sorts pointers, leaving the records themselves in file order.
std::vector<const AllLevelsInfo*> AllLevels::SortedByLevelNumber() const {
  std::vector<const AllLevelsInfo*> sorted;
  sorted.reserve(allLevelsInfos.size());
  for (const auto& info : allLevelsInfos) sorted.push_back(&info);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AllLevelsInfo* a, const AllLevelsInfo* b) { return a->levelNumber < b->levelNumber; });
  return sorted;
}

int AllLevels::LastLevelNumber() const {
  int last = -1;
  for (const auto& info : allLevelsInfos) last = std::max(last, info.levelNumber);
  return last;
}

AllLevels AllLevels::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  AllLevels catalogue;
  catalogue.levelUITemplate = f.OptionalString("levelUITemplate");
  const auto records = f.Objects("allLevelsInfos");
  // With N records, numbers limited to 0 to N-1 and no repeats, each number must occur exactly
  // once, so a gap needs no check of its own: 0, 2, 2 fails at the second 2.
  std::vector<bool> seen(records.size(), false);
  for (const AssetFields& r : records) {
    AllLevelsInfo info;
    info.levelNumber = r.Int("levelNumber");
    // Must precede the use of `seen`, whose indexing is unchecked.
    if (info.levelNumber < 0 || info.levelNumber >= static_cast<int>(records.size()))
      r.Fail("levelNumber", "must be from 0 to " + std::to_string(records.size() - 1) + " (one per level)");
    if (seen[info.levelNumber]) r.Fail("levelNumber", "repeats level " + std::to_string(info.levelNumber));
    seen[info.levelNumber] = true;
    info.packType = static_cast<Enumerators::LevelPackTypes>(
        r.EnumValue("packType", Enumerators::kCount<Enumerators::LevelPackTypes>));
    info.coinsRecieve = r.Int("coinsRecieve", 20);
    info.groundColorType = r.Int("groundColorType");
    info.numOfMoveForWinLevel = r.Int("numOfMoveForWinLevel");
    if (info.numOfMoveForWinLevel < 1) r.Fail("numOfMoveForWinLevel", "must be 1 or more");
    info.timeForTwoStars = r.Float("timeForTwoStars");
    info.timeForThreeStars = r.Float("timeForThreeStars");
    // Written as a negated "more than" so that NaN fails as well; a test for "0 or less" would let
    // it through.
    if (!(info.timeForTwoStars > 0)) r.Fail("timeForTwoStars", "must be more than 0");
    if (!(info.timeForThreeStars > 0)) r.Fail("timeForThreeStars", "must be more than 0");
    const std::string levelPath = r.String("level");
    info.level = Level::Load(levelPath);
    if (!info.level) r.Fail("level", "names no level asset '" + levelPath + "'");
    info.levelAsset = levelPath;
    info.shape = r.OptionalString("shape");
    info.sprForLevelUI = r.String("sprForLevelUI");
    if (info.sprForLevelUI.empty()) r.Fail("sprForLevelUI", "must name the button picture");
    info.shapePos = r.Vector3("shapePos", Engine::Vector3{});
    catalogue.allLevelsInfos.push_back(std::move(info));
  }
  return catalogue;
}

std::shared_ptr<AllLevels> AllLevels::Load(const std::string& path) {
  (void)registered;
  auto catalogue = Engine::Resources::Load<AllLevels>(path);
  // Turns a null result into an exception, so callers can dereference what Load returns without a
  // test.
  if (!catalogue) throw Engine::AssetError(path + ".json", "the level catalogue does not exist");
  return catalogue;
}

}  // namespace Tovik::Pigmora
