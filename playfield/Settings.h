#pragma once
// The colour-set asset: for every colour set, the look of each of its colours. A drop's
// logical colour (colour set, colour) indexes it; only the indices take part in the rules.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Material.h"

struct ItemInfo {
  Engine::Color color;                         // sprite tint and particle colour
  std::shared_ptr<Engine::Material> material;  // mesh-drawn drops; its main colour tints the painter line
};

struct ItemInfos {
  std::vector<ItemInfo> itemInfos;
};

class Settings {
 public:
  std::vector<ItemInfos> itemsInfos;

  // itemsInfos[colourSet].itemInfos[colour]. A pair outside the asset is a fault of the level
  // data: it throws std::out_of_range naming the pair rather than reading past the lists.
  const ItemInfo& Item(int colourSet, int colour) const;

  // From JSON { "itemsInfos": [ { "itemInfos": [ { "color": "#RRGGBB", "material": ... } ] } ] };
  // a material is a resource path ("Materials/Drop") or an inline material object.
  static Settings FromJson(const std::string& file, const nlohmann::json& root);
  // The packaged asset at `path`; throws Engine::AssetError when it is missing or malformed.
  static std::shared_ptr<const Settings> Load(const std::string& path);
};
