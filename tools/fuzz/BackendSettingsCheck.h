#pragma once
// What reading any text as the backend's settings must guarantee, for the settings fuzzer and
// the test that replays its seed corpus: the settings are read, with web addresses the game may
// open and a probe timeout it can hand to the HTTP client, or refused with an
// Engine::AssetError naming the settings file; no other error, no crash.

#include <cmath>
#include <string>
#include <string_view>

#include "backend/BackendSettings.h"
#include "engine/scene/Resources.h"
#include "tools/fuzz/ScratchAssets.h"

namespace Fuzz {

inline bool IsWebAddress(const std::string& text) {
  return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

inline std::string CheckBackendSettings(std::string_view text) {
  using Tovik::Pigmora::BackendSettings;
  const std::string file = std::string(BackendSettings::kAssetPath) + ".json";
  const ScratchAssets assets(file, text);
  BackendSettings::Reload();
  std::string failure;
  try {
    const BackendSettings& settings = BackendSettings::Current();
    if (!IsWebAddress(settings.serverRoot) || settings.serverRoot.back() != '/')
      failure = "a server root the game cannot use";
    if (!IsWebAddress(settings.probeAddress)) failure = "a probe address the game cannot open";
    if (!(settings.probeTimeoutSeconds > 0) || !std::isfinite(settings.probeTimeoutSeconds))
      failure = "a probe timeout that is not a positive number";
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (message.find(file) == std::string::npos) failure = "an asset error that does not name " + file + ": " + message;
  } catch (const std::exception& e) {
    failure = std::string("an error that is not an asset error: ") + e.what();
  }
  BackendSettings::Reload();
  return failure;
}

}  // namespace Fuzz
