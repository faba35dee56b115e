#include "playfield/GroundColorsSettings.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "playfield/Assets/AssetFields.h"

std::array<Engine::Color, 2> GroundColorsSettings::GetGroundMaterialColors(int colorType) const {
  if (!items.empty()) colorType %= static_cast<int>(items.size());
  for (const auto& item : items)
    if (item.groundColorType == colorType) return {item.topColor, item.bottomColor};
  return {Engine::Color::Clear(), Engine::Color::Clear()};
}

GroundColorsSettings GroundColorsSettings::FromJson(const std::string& file, const nlohmann::json& root) {
  GroundColorsSettings settings;
  const auto& list = AssetFields::Array(file, root, "items");
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::string where = "items[" + std::to_string(k) + "].";
    const auto& item = list[k];
    if (!item.is_object()) throw Engine::AssetError(file, "field 'items[" + std::to_string(k) + "]' must be an object");
    ItemInfo info;
    info.groundColorType = AssetFields::Int(file, item, "groundColorType", where);
    info.topColor = AssetFields::Color(file, item, "topColor", where);
    info.bottomColor = AssetFields::Color(file, item, "bottomColor", where);
    settings.items.push_back(info);
  }
  return settings;
}

std::shared_ptr<const GroundColorsSettings> GroundColorsSettings::Load(const std::string& path) {
  auto json = Engine::Resources::LoadJson(path);
  if (!json) throw Engine::AssetError(path + ".json", "the ground colour asset does not exist");
  return std::make_shared<const GroundColorsSettings>(FromJson(path + ".json", *json));
}
