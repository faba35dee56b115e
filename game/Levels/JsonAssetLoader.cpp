/*
 * Reads a whole file as text and parses it, turning a parse failure into an asset error with the
 * parser's message.
 */
#include "game/Levels/JsonAssetLoader.h"

#include "engine/runtime/JsonText.h"

namespace Tovik::Pigmora {

nlohmann::json ReadAssetJson(const std::filesystem::path& file) {
  std::string problem;
  auto json = Engine::JsonText::Parse(Engine::TextFile::ReadAll(file), problem);
  if (!json) throw Engine::AssetError(file.string(), problem);
  return std::move(*json);
}

}  // namespace Tovik::Pigmora
