#pragma once
// The backend's settings, from the packaged asset "Settings/Backend":
//
//   { "serverRoot": "https://.../",        scheme and host of the game server, ending with "/"
//     "probeAddress": "https://.../",      the page the connectivity probe fetches
//     "probeTimeoutSeconds": 10,           how long one probe may take before it counts as offline
//     "maxAnswerBytes": 1048576 }          the largest answer body a request keeps (optional)
//
// Read once, on first use. A missing or malformed asset throws Engine::AssetError naming the
// file and the field.

#include <cstddef>
#include <string>

#include "backend/Http/AnswerLimit.h"

namespace Tovik::Pigmora {

struct BackendSettings {
  static constexpr const char* kAssetPath = "Settings/Backend";

  std::string serverRoot;
  std::string probeAddress;
  float probeTimeoutSeconds = 10.0f;
  std::size_t maxAnswerBytes = AnswerLimit::kDefaultBytes;

  static const BackendSettings& Current();
  // Puts `root` in place of the asset's "serverRoot" from now on (the game's --server-root):
  // an http or https address ending with "/", or, with `loopbackOnly` (the browser, where the
  // command line comes from the page's address), only http://127.0.0.1 or http://localhost
  // with an optional port. Returns what is wrong with `root`, or "" when it is taken.
  static std::string UseServerRoot(const std::string& root, bool loopbackOnly);
  // Back to the asset's "serverRoot" (tests).
  static void ForgetServerRoot();
  // Forgets the loaded settings: the next Current() reads the asset again (tests, a new assets root).
  static void Reload();
};

}  // namespace Tovik::Pigmora
