#pragma once
// Data assets are JSON files read into plain classes with `static T FromJson(file, json)`.
// Registering a class with the resource loader lets anything load it by type and path
// (Engine::Resources::Load<T>, the object loader), cached like every resource.

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace Tovik::Pigmora {

// The parsed JSON of a packaged file; Engine::AssetError naming the file when it is not JSON.
nlohmann::json ReadAssetJson(const std::filesystem::path& file);

template <class T>
bool RegisterJsonAssetLoader() {
  Engine::Resources::RegisterLoader<T>({".json"}, [](const std::filesystem::path& file) {
    return std::make_shared<T>(T::FromJson(file.string(), ReadAssetJson(file)));
  });
  return true;
}

}  // namespace Tovik::Pigmora
