/*
 * Holds the building steps that skin and ground tiles share: load the template, copy it, then fill
 * in picture and title. Missing assets become Engine::AssetError at build time, so the items can
 * use the results without null checks.
 */
#include "ui/Shop/ShopTile.h"

#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "services/Localization/LocalizedText.h"

namespace Tovik::Pigmora::ShopTile {

std::shared_ptr<const Engine::Template> Template(const std::string& path, const char* catalogue, const char* field) {
  // An empty path is passed on as null instead of throwing, leaving the refusal to the item
  // constructors.
  if (path.empty()) return nullptr;
  auto tileTemplate = Engine::Resources::LoadTemplate(path);
  // The error carries the catalogue's file, where the bad path is written, and puts the path
  // itself in the message.
  if (!tileTemplate)
    throw Engine::AssetError(std::string(catalogue) + ".json",
                             std::string("the ") + field + " '" + path + "' does not exist");
  return tileTemplate;
}

Engine::SceneObject* Create(const Engine::Template& tileTemplate, Engine::Transform& parent) {
  Engine::SceneObject* tile = tileTemplate.Instantiate(&parent.Object());
  // Sets the scale after the copy is parented, replacing whatever local scale it came with.
  tile->GetTransform().SetLocalScale({1, 1, 1});
  return tile;
}

std::shared_ptr<Engine::Sprite> Picture(const std::string& spritePath, const char* catalogue, int id) {
  auto sprite = Engine::Resources::Load<Engine::Sprite>(spritePath);
  if (!sprite)
    throw Engine::AssetError(std::string(catalogue) + ".json",
                             "the picture '" + spritePath + "' of item " + std::to_string(id) + " does not exist");
  return sprite;
}

void SetTitle(Engine::UI::Text& title, const std::string& term) {
  auto* localized = title.Object().GetComponent<LocalizedText>();
  if (!localized) throw Engine::AssetError(title.Object().Path(), "the title has no LocalizedText to show its term");
  // An empty term also stops later language changes from writing the template's own term.
  localized->SetTerm(term);
  // Blanks the label directly, so the copied template's text does not remain on a tile without a
  // title.
  if (term.empty()) title.SetText("");
}

}  // namespace Tovik::Pigmora::ShopTile
