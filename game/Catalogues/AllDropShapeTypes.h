#pragma once
// The drop shapes (skins), "DataBase/AllDropShapeTypes":
//   { "shopSkinTemplate": "Prefabs/UI/ShopSkinItem",
//     "allDropShapeInfos": [ { "Id": 0, "objTemplate": "Prefabs/Drops/Drop_Round",
//                              "price": 0, "skinUISprite": "Images/Shop/Skin_0",
//                              "title": "Shop/Skins/Round" }, ... ] }
// Ids are unique.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Catalogues/DropShapeInfo.h"

namespace Engine {
class Template;
}

namespace Tovik::Pigmora {

class AllDropShapeTypes {
 public:
  static constexpr const char* PATH = "DataBase/AllDropShapeTypes";

  std::string shopSkinTemplate;  // template path of one shop tile
  std::vector<DropShapeInfo> allDropShapeInfos;

  const std::vector<DropShapeInfo>& AllDropShapeInfos() const { return allDropShapeInfos; }

  // The drop template of the first record with this id. Throws std::invalid_argument
  // ("Sequence contains no matching element") when no record has it, and
  // Engine::AssetError naming the template when its file is missing.
  std::shared_ptr<const Engine::Template> GetDropTemplate(int id) const;

  static AllDropShapeTypes FromJson(const std::string& file, const nlohmann::json& json);
  // The packaged catalogue, shared and cached; throws Engine::AssetError when it is missing.
  static std::shared_ptr<AllDropShapeTypes> Load(const std::string& path = PATH);
};

}  // namespace Tovik::Pigmora
