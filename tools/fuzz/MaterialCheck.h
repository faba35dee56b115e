#pragma once
// What loading any text as a packaged material (a ".mat" file, "Materials/Painter") must
// guarantee, for the material fuzzer and the test that replays its seed corpus: the material
// is loaded, or refused with an Engine::AssetError naming the file; no other error, no crash.

#include <string>
#include <string_view>

#include "engine/host/EngineModules.h"
#include "engine/render/Material.h"
#include "engine/scene/Resources.h"
#include "tools/fuzz/ScratchAssets.h"

namespace Fuzz {

inline std::string CheckMaterial(std::string_view text) {
  Engine::RegisterEngineComponents();  // with them, the resource loaders of the render module
  const ScratchAssets assets("Materials/Fuzz.mat", text);
  try {
    if (!Engine::Resources::Load<Engine::Material>("Materials/Fuzz")) return "the material file was not loaded";
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (message.find("Materials/Fuzz.mat") == std::string::npos)
      return "an asset error that does not name the file: " + message;
  } catch (const std::exception& e) {
    return std::string("an error that is not an asset error: ") + e.what();
  }
  return "";
}

}  // namespace Fuzz
