#include "playfield/Settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "playfield/Assets/AssetFields.h"

const ItemInfo& Settings::Item(int colourSet, int colour) const {
  if (colourSet < 0 || colourSet >= static_cast<int>(itemsInfos.size()) || colour < 0 ||
      colour >= static_cast<int>(itemsInfos[colourSet].itemInfos.size()))
    throw std::out_of_range("Colour " + std::to_string(colour) + " of colour set " + std::to_string(colourSet) +
                            " is not in the colour-set asset");
  return itemsInfos[colourSet].itemInfos[colour];
}

Settings Settings::FromJson(const std::string& file, const nlohmann::json& root) {
  Settings settings;
  const auto& sets = AssetFields::Array(file, root, "itemsInfos");
  for (std::size_t s = 0; s < sets.size(); ++s) {
    const std::string setWhere = "itemsInfos[" + std::to_string(s) + "].";
    ItemInfos set;
    const auto& items = AssetFields::Array(file, sets[s], "itemInfos", setWhere);
    for (std::size_t k = 0; k < items.size(); ++k) {
      const std::string where = setWhere + "itemInfos[" + std::to_string(k) + "].";
      ItemInfo item;
      item.color = AssetFields::Color(file, items[k], "color", where);
      const auto& material = AssetFields::Member(file, items[k], "material", where);
      if (material.is_string()) {
        item.material = Engine::Resources::Load<Engine::Material>(material.get<std::string>());
        if (!item.material) throw Engine::AssetError(file, "field '" + where + "material': no material '" + material.get<std::string>() + "'");
      } else if (material.is_object()) {
        try {
          item.material = Engine::Material::FromJson(material, file);
        } catch (const std::runtime_error& e) {
          throw Engine::AssetError(file, "field '" + where + "material': " + e.what());
        }
      } else {
        throw Engine::AssetError(file, "field '" + where + "material' must be a material's resource path or a material object");
      }
      set.itemInfos.push_back(std::move(item));
    }
    settings.itemsInfos.push_back(std::move(set));
  }
  return settings;
}

std::shared_ptr<const Settings> Settings::Load(const std::string& path) {
  auto json = Engine::Resources::LoadJson(path);
  if (!json) throw Engine::AssetError(path + ".json", "the colour-set asset does not exist");
  return std::make_shared<const Settings>(FromJson(path + ".json", *json));
}
