/*
 * Reads the level pack list from JSON with field checks and hands out the packaged copy. Static
 * registration makes the type known to the JSON asset loader, and Load then asks the engine's
 * resources for it.
 */
#include "game/Catalogues/AllUILevels.h"

#include <set>

#include "game/Levels/AssetFields.h"
#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

namespace {
const bool registered = RegisterJsonAssetLoader<AllUILevels>();
}  // namespace

AllUILevels AllUILevels::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  AllUILevels packs;
  packs.levelPackTemplate = f.OptionalString("levelPackTemplate");
  std::set<int> types;
  for (const AssetFields& r : f.Objects("allUILevelsInfos")) {
    AllUILevelsInfo info;
    const int type = r.EnumValue("packType", Enumerators::kCount<Enumerators::LevelPackTypes>);
    // The set insert fails on the second record of a pack, so two records with packType 1 are
    // reported at the later one.
    if (!types.insert(type).second) r.Fail("packType", "repeats pack " + std::to_string(type));
    info.packType = static_cast<Enumerators::LevelPackTypes>(type);
    info.packTitle = r.String("packTitle");
    info.countStarsForOpen = r.Int("countStarsForOpen");
    if (info.countStarsForOpen < 0) r.Fail("countStarsForOpen", "must be 0 or more");
    info.spriteUi = r.String("spriteUi");
    // Packs stay in file order; the list is not sorted by type or by stars.
    packs.allUILevelsInfos.push_back(std::move(info));
  }
  return packs;
}

std::shared_ptr<AllUILevels> AllUILevels::Load(const std::string& path) {
  (void)registered;
  auto packs = Engine::Resources::Load<AllUILevels>(path);
  if (!packs) throw Engine::AssetError(path + ".json", "the level pack list does not exist");
  return packs;
}

}  // namespace Tovik::Pigmora
