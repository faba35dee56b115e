/*
 * Resolves a ground id to a catalogue entry, loads that entry's template and swaps the copy held
 * under the playfield. The playfield and the copy are kept as handles and read again on each call,
 * so an object that has gone reads as null.
 */
#include "game/Levels/PlayfieldBackground.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/DataBackgroundTypes.h"

namespace Tovik::Pigmora {

PlayfieldBackground::PlayfieldBackground(std::shared_ptr<const DataBackgroundTypes> backgroundTypes,
                                         Engine::SceneObject* playfield) {
  if (!backgroundTypes) throw std::invalid_argument("Value cannot be null. (Parameter 'backgroundTypes')");
  if (!playfield) throw std::invalid_argument("Value cannot be null. (Parameter 'playfield')");
  _backgroundTypes = std::move(backgroundTypes);
  _playfield = Engine::ObjectHandle(playfield);
}

void PlayfieldBackground::Show(int groundId) {
  Engine::SceneObject* playfield = _playfield.Get();
  const auto& grounds = _backgroundTypes->AllBackGrondTypes();
  if (!playfield || grounds.empty()) return;
  const BackGroundInfo* ground = &grounds.front();
  for (const auto& info : grounds) {
    if (info.id != groundId) continue;
    ground = &info;
    break;
  }
  // True only after the fallback: with catalogue ids 1 and 2, asking for 9 shows ground 1.
  if (ground->id != groundId)
    Engine::Log::Warning("The active ground " + std::to_string(groundId) +
                         " is not in the background catalogue; showing ground " + std::to_string(ground->id));
  // Compares the resolved id, so asking for 9 again keeps ground 1's copy. The handle test
  // rebuilds a copy that was destroyed.
  if (ground->id == _shownGround && _current) return;
  // Loaded before the old copy is destroyed, so a missing template throws with the previous
  // background and _shownGround intact.
  auto background = Engine::Resources::LoadTemplate(ground->objTemplate);
  if (!background)
    throw Engine::AssetError(ground->objTemplate + ".json",
                             "the background template of ground " + std::to_string(ground->id) + " does not exist");
  if (Engine::SceneObject* previous = _current.Get()) Engine::SceneObject::Destroy(previous);
  Engine::SceneObject* copy = background->Instantiate(playfield);
  _current = Engine::ObjectHandle(copy);
  _shownGround = ground->id;
}

}  // namespace Tovik::Pigmora
