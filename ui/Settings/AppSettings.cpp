/*
 * Loads the app settings on the first call to Current() and keeps one shared copy in g_settings.
 * Load reads the JSON object and passes its address through WebAddress, so a caller gets checked
 * settings or an exception.
 */
#include "ui/Settings/AppSettings.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/scene/Resources.h"

namespace Tovik::Pigmora {

namespace {

std::unique_ptr<AppSettings> g_settings;

// Checks run from missing to wrong type to not openable, so the error names the first problem, and
// the text is read only once it is known to be a string.
std::string WebAddress(const nlohmann::json& root, const std::string& file, const char* field) {
  const auto it = root.find(field);
  if (it == root.end()) throw Engine::AssetError(file, std::string("field '") + field + "' is missing");
  if (!it->is_string()) throw Engine::AssetError(file, std::string("field '") + field + "' must be a text");
  const std::string value = it->get<std::string>();
  if (!Engine::Device::IsOpenableLink(value))
    throw Engine::AssetError(
        file, std::string("field '") + field + "' must be an http or https address, not '" + value + "'");
  return value;
}

AppSettings Load() {
  const std::string file = std::string(AppSettings::kAssetPath) + ".json";
  const auto json = Engine::Resources::LoadJson(AppSettings::kAssetPath);
  if (!json) throw Engine::AssetError(file, "the app settings are missing");
  if (!json->is_object()) throw Engine::AssetError(file, "must be a JSON object");
  AppSettings settings;
  settings.privacyPolicyUrl = WebAddress(*json, file, "privacyPolicyUrl");
  return settings;
}

}  // namespace

const AppSettings& AppSettings::Current() {
  // If Load throws, g_settings stays null and the next call tries again.
  if (!g_settings) g_settings = std::make_unique<AppSettings>(Load());
  return *g_settings;
}

// Destroys the object behind references that Current() returned earlier, so callers must fetch
// them anew.
void AppSettings::Reload() { g_settings.reset(); }

}  // namespace Tovik::Pigmora
