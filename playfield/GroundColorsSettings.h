#pragma once
// The ground colour asset: pairs of top and bottom colours of the playfield's background,
// chosen per level by its ground colour type.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"

class GroundColorsSettings {
 public:
  struct ItemInfo {
    int groundColorType = 0;
    Engine::Color topColor;
    Engine::Color bottomColor;
  };

  std::vector<ItemInfo> items;

  // [top, bottom] of the first item whose type is `colorType` modulo the item count (a
  // negative type keeps its sign, so it matches no authored item); transparent black when
  // nothing matches.
  std::array<Engine::Color, 2> GetGroundMaterialColors(int colorType) const;

  // From JSON { "items": [ { "groundColorType": 0, "topColor": "#RRGGBB", "bottomColor": ... } ] }.
  static GroundColorsSettings FromJson(const std::string& file, const nlohmann::json& root);
  // The packaged asset at `path`; throws Engine::AssetError when it is missing or malformed.
  static std::shared_ptr<const GroundColorsSettings> Load(const std::string& path);
};
