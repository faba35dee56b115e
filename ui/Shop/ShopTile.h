#pragma once
// Shared steps of building a shop tile: the copy of the tile template under its list's parent,
// its view holder, and the catalogue picture it shows.

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
class Sprite;
class Template;
class Transform;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Tovik::Pigmora::ShopTile {

// The tile template a catalogue names in `field`; null when the field is empty (the items
// then refuse it); throws Engine::AssetError naming the catalogue when the template is missing.
std::shared_ptr<const Engine::Template> Template(const std::string& path, const char* catalogue, const char* field);

// Copies the tile template under `parent` at full scale (the parent's grid places it).
Engine::SceneObject* Create(const Engine::Template& tileTemplate, Engine::Transform& parent);

// The copy's view holder T; throws Engine::AssetError naming the template when it has none.
template <class T>
T* Holder(Engine::SceneObject& tile, const Engine::Template& tileTemplate, const char* holderName);

// The picture of a catalogue record; throws Engine::AssetError naming the catalogue and the
// record when the sprite is missing.
std::shared_ptr<Engine::Sprite> Picture(const std::string& spritePath, const char* catalogue, int id);

// Binds the title text to the catalogue's term (the tile template carries a LocalizedText
// beside it); an empty term leaves the title blank.
void SetTitle(Engine::UI::Text& title, const std::string& term);

}  // namespace Tovik::Pigmora::ShopTile

#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

template <class T>
T* Tovik::Pigmora::ShopTile::Holder(Engine::SceneObject& tile, const Engine::Template& tileTemplate,
                                    const char* holderName) {
  T* holder = tile.GetComponent<T>();
  if (!holder)
    throw Engine::AssetError(tileTemplate.Path() + ".json", std::string("the tile's root has no ") + holderName);
  return holder;
}
