/*
 * Ties component names and asset file extensions to the classes and loaders that serve them.
 * RegisterRenderComponents fills both registries. The sprite loader asks the resource cache for
 * its texture, so it leans on the texture loader registered beside it, and reads the picture
 * itself when the cache yields none. Sprite and material descriptions are JSON, and content that
 * does not parse is reported as an AssetError naming the file.
 */
#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleForceField.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Animator.h"
#include "engine/render/LiquidRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {
std::shared_ptr<Sprite> LoadSprite(const fs::path& file) {
  // Share the texture through the resource cache when the file lies under the assets root.
  std::shared_ptr<Texture> texture;
  // The error code overload keeps a failed path lookup from throwing; such a file is then loaded
  // directly.
  std::error_code ec;
  const fs::path rel = fs::relative(file, Resources::Root(), ec);
  // A relative path that starts with ".." lies outside the root. Inside it the key drops the
  // extension: "ui/panel.png" is asked for as "ui/panel".
  if (!ec && !rel.empty() && *rel.begin() != "..")
    texture = Resources::Load<Texture>((rel.parent_path() / rel.stem()).generic_string());
  if (!texture) texture = Texture::LoadFile(file);
  if (!texture) return nullptr;
  auto sprite = Sprite::Create(texture);
  sprite->name = file.stem().string();
  const fs::path sidecar = file.parent_path() / (file.stem().string() + ".sprite.json");
  if (fs::is_regular_file(sidecar, ec)) {
    auto j = nlohmann::json::parse(TextFile::ReadAll(sidecar), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw AssetError(sidecar.string(), "is not a JSON object");
    // Returns null for a missing key, so the sprite keeps its default, and throws on a wrong
    // length or a non-number. The pointer leads into `j` and must not outlive it.
    auto nums = [&](const char* key, std::size_t n) -> const nlohmann::json* {
      auto it = j.find(key);
      if (it == j.end()) return nullptr;
      if (!it->is_array() || it->size() != n)
        throw AssetError(sidecar.string(), std::string("field '") + key + "' has the wrong size");
      for (const auto& v : *it)
        if (!v.is_number()) throw AssetError(sidecar.string(), std::string("field '") + key + "' must hold numbers");
      return &*it;
    };
    if (auto* p = nums("pivot", 2)) sprite->pivot = {(*p)[0].get<float>(), (*p)[1].get<float>()};
    if (auto* r = nums("rect", 4))
      sprite->rect = {(*r)[0].get<float>(), (*r)[1].get<float>(), (*r)[2].get<float>(), (*r)[3].get<float>()};
    if (auto* b = nums("border", 4))
      sprite->border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
    if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
      if (!it->is_number() || it->get<float>() <= 0)
        throw AssetError(sidecar.string(), "field 'pixelsPerUnit' must be a positive number");
      sprite->pixelsPerUnit = it->get<float>();
    }
    // The filter is set on the texture, not the sprite, so it changes the look of whatever else
    // shares that cached texture.
    if (auto it = j.find("filter"); it != j.end() && it->is_string() && it->get<std::string>() == "nearest")
      texture->SetFilter(Texture::Filter::Nearest);
  }
  return sprite;
}

// Parses without exceptions and checks for the discarded value instead. A material that names
// itself keeps that name; otherwise it takes the file's stem.
std::shared_ptr<Material> LoadMaterial(const fs::path& file) {
  auto j = nlohmann::json::parse(TextFile::ReadAll(file), nullptr, false);
  if (j.is_discarded()) throw AssetError(file.string(), "is not valid JSON");
  try {
    auto m = Material::FromJson(j, file.string());
    if (m->name.empty()) m->name = file.stem().string();
    return m;
  } catch (const AssetError&) {
    // Passed on unchanged; other runtime errors get the file's path added below.
    throw;
  } catch (const std::runtime_error& e) {
    throw AssetError(file.string(), e.what());
  }
}
}  // namespace

void RegisterRenderComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Camera>("Camera");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<MeshRenderer>("MeshRenderer");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<ParticleForceField>("ParticleForceField");
  registry.Register<Animator>("Animator");
  registry.Register<LiquidRenderer>("LiquidRenderer");
  registry.Register<LineRenderer>("LineRenderer");
  registry.Register<Light>("Light");
  Resources::RegisterLoader<Texture>({".png"}, [](const fs::path& file) { return Texture::LoadFile(file); });
  // Textures and sprites share ".png": the type asked for picks the loader, not the extension
  // alone.
  Resources::RegisterLoader<Sprite>({".png"}, LoadSprite);
  Resources::RegisterLoader<Material>({".mat"}, LoadMaterial);
}

}  // namespace Engine
