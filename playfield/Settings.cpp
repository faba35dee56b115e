/*
 * Turns the colour-set JSON into nested lists and looks entries up in them with checked indices.
 * Loading reads the packaged JSON, parses it set by set and hands out a shared, read-only result;
 * positions in the file become the colour set and colour numbers, so reordering the asset changes
 * what those numbers mean.
 */
#include "playfield/Settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "game/Levels/AssetFields.h"
#include "playfield/Assets/ColourField.h"

const ItemInfo& Settings::Item(int colourSet, int colour) const {
  // The set index is checked before it is used to reach the inner list. With two sets, Item(2, 0)
  // throws without touching the lists.
  if (colourSet < 0 || colourSet >= static_cast<int>(itemsInfos.size()) || colour < 0 ||
      colour >= static_cast<int>(itemsInfos[colourSet].itemInfos.size()))
    throw std::out_of_range("Colour " + std::to_string(colour) + " of colour set " + std::to_string(colourSet) +
                            " is not in the colour-set asset");
  return itemsInfos[colourSet].itemInfos[colour];
}

Settings Settings::FromJson(const std::string& file, const nlohmann::json& root) {
  Settings settings;
  for (const auto& set : Tovik::Pigmora::AssetFields(file, root).Objects("itemsInfos")) {
    ItemInfos infos;
    for (const auto& item : set.Objects("itemInfos")) {
      ItemInfo info;
      info.color = ReadColourField(item, "color");
      // The const operator[] below needs a key that exists, so this check has to come first.
      if (!item.Has("material")) item.Fail("material", "is missing");
      const nlohmann::json& material = item.Node()["material"];
      if (material.is_string()) {
        info.material = Engine::Resources::Load<Engine::Material>(material.get<std::string>());
        if (!info.material) item.Fail("material", "names no material ('" + material.get<std::string>() + "')");
      } else if (material.is_object()) {
        // Errors from an inline material are reported again through the item, which adds the field
        // they belong to.
        try {
          info.material = Engine::Material::FromJson(material, file);
        } catch (const std::runtime_error& e) {
          item.Fail("material", std::string("is not a material: ") + e.what());
        }
      } else {
        item.Fail("material", "must be a material's resource path or a material object");
      }
      infos.itemInfos.push_back(std::move(info));
    }
    settings.itemsInfos.push_back(std::move(infos));
  }
  return settings;
}

std::shared_ptr<const Settings> Settings::Load(const std::string& path) {
  auto json = Engine::Resources::LoadJson(path);
  // The loader gives back an empty result for an absent asset; it becomes an exception here, so
  // callers never get a null pointer.
  if (!json) throw Engine::AssetError(path + ".json", "the colour-set asset does not exist");
  return std::make_shared<const Settings>(FromJson(path + ".json", *json));
}
