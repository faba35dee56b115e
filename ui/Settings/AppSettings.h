#pragma once
// The app's own settings, from the packaged asset "Settings/App":
//
//   { "privacyPolicyUrl": "https://.../" }   the studio's privacy-policy page (settings popup)
//
// Read once, on first use. A missing or malformed asset, or an address that is not an http
// or https page, throws Engine::AssetError naming the file and the field: the link must never
// hand the system anything but a web page.

#include <string>

namespace Tovik::Pigmora {

struct AppSettings {
  static constexpr const char* kAssetPath = "Settings/App";

  std::string privacyPolicyUrl;

  static const AppSettings& Current();
  // Forgets the loaded settings: the next Current() reads the asset again (tests, a new assets root).
  static void Reload();
};

}  // namespace Tovik::Pigmora
