/*
 * Loads the backend settings from a packaged JSON file on first use and keeps them in g_settings
 * until something resets it. A server root given at run time is held apart in g_serverRoot and
 * laid over the file's value at each load, which is why setting or forgetting it also drops the
 * cached settings. A bad file throws Engine::AssetError, while a bad run-time root comes back as a
 * message and changes nothing.
 */
#include "backend/BackendSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace Tovik::Pigmora {

namespace {

std::unique_ptr<BackendSettings> g_settings;
std::optional<std::string> g_serverRoot;

// An http or https address with a host.
bool IsWebAddress(const std::string& text) {
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (text.rfind(prefix, 0) == 0) {
      const std::string rest = text.substr(prefix.size());
      return !rest.empty() && rest.front() != '/' && rest.find_first_of(" \t\r\n") == std::string::npos;
    }
  }
  return false;
}

// "http://127.0.0.1/", "http://localhost:8080/": a loopback origin and nothing after it.
bool IsLoopbackRoot(const std::string& text) {
  for (const char* host : {"http://127.0.0.1", "http://localhost"}) {
    const std::string prefix = host;
    if (text.rfind(prefix, 0) != 0) continue;
    std::string_view rest = std::string_view(text).substr(prefix.size());
    if (rest.starts_with(':')) {
      // For ":8080/" digits is 5, and removing that many characters leaves "/". A value of 1 means
      // no digit follows the colon, npos that nothing follows the port, and above 6 that the port
      // has more than five digits.
      const std::size_t digits = rest.find_first_not_of("0123456789", 1);
      if (digits == 1 || digits == std::string_view::npos || digits > 6) return false;
      rest.remove_prefix(digits);
    }
    // A host that merely begins with localhost leaves a rest such as ".example/" and fails here.
    return rest == "/";
  }
  return false;
}

std::string Address(const nlohmann::json& root, const std::string& file, const char* field) {
  const auto it = root.find(field);
  if (it == root.end()) throw Engine::AssetError(file, std::string("field '") + field + "' is missing");
  if (!it->is_string()) throw Engine::AssetError(file, std::string("field '") + field + "' must be a text");
  const std::string value = it->get<std::string>();
  if (!IsWebAddress(value))
    throw Engine::AssetError(
        file, std::string("field '") + field + "' must be an http or https address, not '" + value + "'");
  return value;
}

BackendSettings Load() {
  const std::string file = std::string(BackendSettings::kAssetPath) + ".json";
  const auto json = Engine::Resources::LoadJson(BackendSettings::kAssetPath);
  if (!json) throw Engine::AssetError(file, "the backend settings are missing");
  if (!json->is_object()) throw Engine::AssetError(file, "must be a JSON object");
  BackendSettings settings;
  settings.serverRoot = Address(*json, file, "serverRoot");
  if (settings.serverRoot.back() != '/') throw Engine::AssetError(file, "field 'serverRoot' must end with '/'");
  // Applied after the checks, so the packaged root must be valid even when it is replaced.
  if (g_serverRoot) settings.serverRoot = *g_serverRoot;
  settings.probeAddress = Address(*json, file, "probeAddress");
  // Optional, like maxAnswerBytes below: when absent, the member keeps its initial value.
  if (const auto it = json->find("probeTimeoutSeconds"); it != json->end()) {
    if (!it->is_number() || it->get<double>() <= 0)
      throw Engine::AssetError(file, "field 'probeTimeoutSeconds' must be a number above 0");
    settings.probeTimeoutSeconds = it->get<float>();
  }
  if (const auto it = json->find("maxAnswerBytes"); it != json->end()) {
    if (!it->is_number_integer() || it->get<std::int64_t>() <= 0)
      throw Engine::AssetError(file, "field 'maxAnswerBytes' must be a whole number above 0");
    settings.maxAnswerBytes = it->get<std::size_t>();
  }
  return settings;
}

}  // namespace

// The reference is valid only until Reload, UseServerRoot or ForgetServerRoot resets the cache. If
// Load throws, nothing is cached and the next call tries again.
const BackendSettings& BackendSettings::Current() {
  if (!g_settings) g_settings = std::make_unique<BackendSettings>(Load());
  return *g_settings;
}

// Leaves g_serverRoot alone, so a root set at run time survives the reload.
void BackendSettings::Reload() { g_settings.reset(); }

std::string BackendSettings::UseServerRoot(const std::string& root, bool loopbackOnly) {
  if (loopbackOnly) {
    if (!IsLoopbackRoot(root))
      return "must be http://127.0.0.1/ or http://localhost/ (with a port if needed) here, not '" + root + "'";
  } else if (!IsWebAddress(root) || root.back() != '/') {
    return "must be an http or https address ending with '/', not '" + root + "'";
  }
  g_serverRoot = root;
  g_settings.reset();
  return "";
}

void BackendSettings::ForgetServerRoot() {
  g_serverRoot.reset();
  g_settings.reset();
}

}  // namespace Tovik::Pigmora
