#pragma once
// The backgrounds (grounds), "DataBase/DataBackgroundTypes":
//   { "shopGroundTemplate": "Prefabs/UI/ShopGroundItem",
//     "_dataBackgroundTypes": [ { "id": 0, "objTemplate": "Prefabs/Backgrounds/Ground_0",
//                                 "price": 0, "shopUISprite": "Images/Shop/Ground_0",
//                                 "title": "Shop/Grounds/Classic" }, ... ] }
// Ids are unique.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/Catalogues/BackGroundInfo.h"

namespace Tovik::Pigmora {

class DataBackgroundTypes {
 public:
  static constexpr const char* PATH = "DataBase/DataBackgroundTypes";

  std::string shopGroundTemplate;  // template path of one shop tile
  std::vector<BackGroundInfo> _dataBackgroundTypes;

  const std::vector<BackGroundInfo>& AllBackGrondTypes() const { return _dataBackgroundTypes; }

  static DataBackgroundTypes FromJson(const std::string& file, const nlohmann::json& json);
  // The packaged catalogue, shared and cached; throws Engine::AssetError when it is missing.
  static std::shared_ptr<DataBackgroundTypes> Load(const std::string& path = PATH);
};

}  // namespace Tovik::Pigmora
