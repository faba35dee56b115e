/*
 * Reads the shop's background catalogue from JSON with field checks and hands out the packaged
 * copy. Static registration makes the type known to the JSON asset loader, and Load then asks the
 * engine's resources for it.
 */
#include "game/Catalogues/DataBackgroundTypes.h"

#include <set>

#include "game/Levels/AssetFields.h"
#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

namespace {
const bool registered = RegisterJsonAssetLoader<DataBackgroundTypes>();
}  // namespace

DataBackgroundTypes DataBackgroundTypes::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  DataBackgroundTypes grounds;
  grounds.shopGroundTemplate = f.OptionalString("shopGroundTemplate");
  std::set<int> ids;
  for (const AssetFields& r : f.Objects("_dataBackgroundTypes")) {
    BackGroundInfo info;
    info.id = r.Int("id");
    // Ids need not be consecutive or ordered, only distinct: 0, 5, 2 passes, while a second 5 is
    // reported.
    if (!ids.insert(info.id).second) r.Fail("id", "repeats id " + std::to_string(info.id));
    info.objTemplate = r.String("objTemplate");
    info.price = r.Int("price");
    if (info.price < 0) r.Fail("price", "must be 0 or more");
    info.shopUISprite = r.String("shopUISprite");
    // Optional, unlike the template and the sprite, because an empty title is a valid record.
    info.title = r.OptionalString("title");
    grounds._dataBackgroundTypes.push_back(std::move(info));
  }
  return grounds;
}

std::shared_ptr<DataBackgroundTypes> DataBackgroundTypes::Load(const std::string& path) {
  (void)registered;
  auto grounds = Engine::Resources::Load<DataBackgroundTypes>(path);
  if (!grounds) throw Engine::AssetError(path + ".json", "the background catalogue does not exist");
  return grounds;
}

}  // namespace Tovik::Pigmora
