/*
 * Holds the catalogue of drop shapes: FromJson reads and checks the entries, Load fetches a
 * catalogue by resource path, and GetDropTemplate turns a shape's id into its template. Templates
 * are loaded only when asked for, so a bad template path shows up there and not while the
 * catalogue is read.
 */
#include "game/Catalogues/AllDropShapeTypes.h"

#include <set>
#include <stdexcept>

#include "engine/scene/Template.h"
#include "game/Levels/AssetFields.h"
#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

namespace {
// Exists for its initialiser, which registers the loader during static initialisation.
const bool registered = RegisterJsonAssetLoader<AllDropShapeTypes>();
}  // namespace

std::shared_ptr<const Engine::Template> AllDropShapeTypes::GetDropTemplate(int id) const {
  // FromJson refuses repeated ids, so in a catalogue it built the first match is the only one.
  for (const auto& info : allDropShapeInfos) {
    if (info.Id != id) continue;
    auto drop = Engine::Resources::LoadTemplate(info.objTemplate);
    // A listed shape without its template is an asset error; an id that is not listed ends in
    // invalid_argument below.
    if (!drop)
      throw Engine::AssetError(info.objTemplate + ".json",
                               "the drop template of shape " + std::to_string(id) + " does not exist");
    return drop;
  }
  throw std::invalid_argument("Sequence contains no matching element");
}

AllDropShapeTypes AllDropShapeTypes::FromJson(const std::string& file, const nlohmann::json& json) {
  const AssetFields f(file, json);
  AllDropShapeTypes shapes;
  shapes.shopSkinTemplate = f.OptionalString("shopSkinTemplate");
  std::set<int> ids;
  for (const AssetFields& r : f.Objects("allDropShapeInfos")) {
    DropShapeInfo info;
    info.Id = r.Int("Id");
    // `second` is false when the id was already in the set: 3, 5, 3 fails at the third entry.
    if (!ids.insert(info.Id).second) r.Fail("Id", "repeats id " + std::to_string(info.Id));
    info.objTemplate = r.String("objTemplate");
    info.price = r.Int("price");
    if (info.price < 0) r.Fail("price", "must be 0 or more");
    info.skinUISprite = r.String("skinUISprite");
    info.title = r.OptionalString("title");
    shapes.allDropShapeInfos.push_back(std::move(info));
  }
  return shapes;
}

std::shared_ptr<AllDropShapeTypes> AllDropShapeTypes::Load(const std::string& path) {
  (void)registered;
  auto shapes = Engine::Resources::Load<AllDropShapeTypes>(path);
  if (!shapes) throw Engine::AssetError(path + ".json", "the drop shape catalogue does not exist");
  return shapes;
}

}  // namespace Tovik::Pigmora
