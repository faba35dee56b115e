#include "game/Levels/JsonAssetLoader.h"

namespace Tovik::Pigmora {

nlohmann::json ReadAssetJson(const std::filesystem::path& file) {
  auto json = nlohmann::json::parse(Engine::TextFile::ReadAll(file), nullptr, false);
  if (json.is_discarded()) throw Engine::AssetError(file.string(), "is not valid JSON");
  return json;
}

}  // namespace Tovik::Pigmora
