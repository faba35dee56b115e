/*
 * Moves the playfield to another level and keeps the scene objects that go with it. The
 * constructor stores the collaborators, Init prepares the shape holder, the drop-shape catalogue
 * and the background, and ChangeLevel relies on them, so Init must have run first. A change
 * replaces the shape object, hands the level and its looks to the Liquid, calls LoadLevel on it
 * and finally shows the player's ground.
 */
#include "game/Levels/LevelChanger.h"

#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Catalogues/DataBackgroundTypes.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/PlayfieldBackground.h"
#include "player/Player.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora {

LevelChanger::LevelChanger(std::shared_ptr<const AllLevels> allLevels, ::Liquid* currentLiquid) {
  _playerManager = GameClient::Get<IPlayerManager>();
  if (!allLevels) throw std::invalid_argument("Value cannot be null. (Parameter 'allLevels')");
  if (!currentLiquid) throw std::invalid_argument("Value cannot be null. (Parameter 'currentLiquid')");
  _allLevels = std::move(allLevels);
  _currentLiquid = currentLiquid;
  // The raw pointer cannot tell whether the playfield was destroyed; the handle can, so
  // ChangeLevel tests it before touching the pointer.
  _liquidObject = Engine::ObjectHandle(&currentLiquid->Object());
}

LevelChanger::~LevelChanger() = default;

void LevelChanger::Init() {
  Engine::SceneObject* holder = Engine::SceneObject::Create("ShapesParent");
  holder->GetTransform().SetPosition({0, 0, 0});
  _shapeParrent = &holder->GetTransform();
  _allDropShapeTypes = AllDropShapeTypes::Load();
  _background = std::make_unique<PlayfieldBackground>(DataBackgroundTypes::Load(), &_currentLiquid->Object());
}

// With catalogue ids 1 and 2, a saved 7 yields the first entry's id. An empty catalogue has no
// entry to fall back on, so the saved id is returned unchanged.
int LevelChanger::ChosenDropShape() const {
  const int chosen = _playerManager->LocalPlayer()->CurrentActivScinDrop();
  const auto& shapes = _allDropShapeTypes->AllDropShapeInfos();
  for (const auto& shape : shapes)
    if (shape.Id == chosen) return chosen;
  // A saved choice the catalogue no longer has would stop every level from starting.
  if (shapes.empty()) return chosen;
  Engine::Log::Warning("The chosen drop shape " + std::to_string(chosen) +
                       " is not in the drop-shape catalogue; drawing the level with shape " +
                       std::to_string(shapes.front().Id));
  return shapes.front().Id;
}

void LevelChanger::ChangeLevel(int levelNum) {
  if (!_liquidObject) {
    Engine::Log::Info("<color=red>ERROR  set Liquit</color>");
    return;
  }
  // Both early returns come before the old shape is destroyed, so a refused change leaves the
  // current level as it was.
  const AllLevelsInfo* info = _allLevels->Find(levelNum);
  if (!info) {
    Engine::Log::Error("ChangeLevel: the level catalogue has no level " + std::to_string(levelNum) +
                       "; the level is not changed");
    return;
  }
  if (Engine::SceneObject* previous = _currentShape.Get()) Engine::SceneObject::Destroy(previous);
  _currentShape = {};
  if (!info->shape.empty()) {
    auto shape = Engine::Resources::LoadTemplate(info->shape);
    if (!shape)
      throw Engine::AssetError(info->shape + ".json",
                               "the shape object of level " + std::to_string(levelNum) + " does not exist");
    Engine::SceneObject* copy = shape->Instantiate();
    copy->GetTransform().SetPosition({0, 0, 0});
    copy->GetTransform().SetRotation(0);
    copy->SetParent(_shapeParrent ? &_shapeParrent->Object() : nullptr);
    // shapePos is relative to the holder, so it is applied only after the copy has been parented.
    copy->GetTransform().SetLocalPosition(info->shapePos);
    _currentShape = Engine::ObjectHandle(copy);
  }
  // These settings all precede LoadLevel, so that it runs with the new level's data and not the
  // previous one's.
  _currentLiquid->SetLevel(info->level);
  // The edit mode's save writes into the level being played (and back to its catalogue file).
  _currentLiquid->levelToSave = info->level;
  _currentLiquid->SetGroundColorType(info->groundColorType);
  _currentLiquid->SetDropTemplate(_allDropShapeTypes->GetDropTemplate(ChosenDropShape()));
  _currentLiquid->LoadLevel();
  // A ground bought or chosen in the shop shows from the next level on.
  _background->Show(_playerManager->LocalPlayer()->CurrentActiveGround());
}

}  // namespace Tovik::Pigmora
