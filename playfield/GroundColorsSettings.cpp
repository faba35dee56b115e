/*
 * Looks up the top and bottom ground colours for a type in a small table, and fills that table
 * from a JSON asset in the order the items are written.
 */
#include "playfield/GroundColorsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/Levels/AssetFields.h"
#include "playfield/Assets/ColourField.h"

std::array<Engine::Color, 2> GroundColorsSettings::GetGroundMaterialColors(int colorType) const {
  // Wraps large types round the table: with 3 items, type 7 becomes 1, while -4 becomes -1. The
  // empty check avoids a remainder by zero.
  if (!items.empty()) colorType %= static_cast<int>(items.size());
  for (const auto& item : items)
    if (item.groundColorType == colorType) return {item.topColor, item.bottomColor};
  return {Engine::Color::Clear(), Engine::Color::Clear()};
}

GroundColorsSettings GroundColorsSettings::FromJson(const std::string& file, const nlohmann::json& root) {
  GroundColorsSettings settings;
  for (const auto& item : Tovik::Pigmora::AssetFields(file, root).Objects("items")) {
    ItemInfo info;
    info.groundColorType = item.Int("groundColorType");
    info.topColor = ReadColourField(item, "topColor");
    info.bottomColor = ReadColourField(item, "bottomColor");
    settings.items.push_back(info);
  }
  return settings;
}

std::shared_ptr<const GroundColorsSettings> GroundColorsSettings::Load(const std::string& path) {
  auto json = Engine::Resources::LoadJson(path);
  // A missing asset stops here, before the result is dereferenced below.
  if (!json) throw Engine::AssetError(path + ".json", "the ground colour asset does not exist");
  return std::make_shared<const GroundColorsSettings>(FromJson(path + ".json", *json));
}
