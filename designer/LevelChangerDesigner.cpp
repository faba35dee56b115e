/*
 * Opens a catalogue level on the designer playfield and keeps the drop shape in step between the
 * drop-down, the level and the playfield. Awake loads the two catalogues the other methods read,
 * so it must run before Start or ChangeLevel. ChangeLevel has CanShow test the level first, then
 * swaps the shape object, hands the level and its shape to the liquid and lets it load. Shapes are
 * kept as ids while the drop-down works in option positions; OptionOf and DropdownValueChanged
 * convert between the two.
 */
#include "designer/LevelChangerDesigner.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "designer/LiquidDesigner.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "game/Catalogues/AllDropShapeTypes.h"
#include "game/Levels/AllLevels.h"
#include "playfield/Settings.h"

namespace Tovik::Designer {

using Tovik::Pigmora::AllLevelsInfo;

void LevelChangerDesigner::Awake() {
  _allLevels = Tovik::Pigmora::AllLevels::Load();
  _allDropShapeTypes = Tovik::Pigmora::AllDropShapeTypes::Load();
}

// Options are added in catalogue order, so an option's position is its index in AllDropShapeInfos,
// which DropdownValueChanged relies on. The starting value is set without notifying and before the
// handler is attached, so filling the list does not count as a choice.
void LevelChangerDesigner::Start() {
  if (!_dropdownChooseShape) return;
  _dropdownChooseShape->ClearOptions();
  std::vector<std::string> captions;
  for (const auto& shape : _allDropShapeTypes->AllDropShapeInfos()) captions.push_back(std::to_string(shape.Id));
  _dropdownChooseShape->AddOptions(captions);
  _dropdownChooseShape->SetValueWithoutNotify(OptionOf(_dropShapeID));
  Lifetime() += _dropdownChooseShape->onValueChanged.Add([this](int value) { DropdownValueChanged(value); });
}

void LevelChangerDesigner::DropdownValueChanged(int value) {
  const auto& shapes = _allDropShapeTypes->AllDropShapeInfos();
  if (value < 0 || value >= static_cast<int>(shapes.size())) return;
  // The option's shape id: the same as its position in a catalogue numbered 0, 1, 2, ...
  _dropShapeID = shapes[value].Id;
  // With no liquid the choice is still remembered in _dropShapeID, until opening a level replaces
  // it with that level's shape.
  if (!_liquidObject) return;
  _currentLiquid->SetDropTemplate(_allDropShapeTypes->GetDropTemplate(_dropShapeID));
  _currentLiquid->SetDropShapeID(_dropShapeID);
}

const AllLevelsInfo* LevelChangerDesigner::CurrentLevelInfo() const {
  return _currentEditedLevel < 0 ? nullptr : _allLevels->Find(_currentEditedLevel);
}

// Turns a shape id into its drop-down position: with ids 0, 2, 5, id 5 gives 2. An id the
// catalogue lacks gives 0, the same first shape that ShapeTemplate falls back to.
int LevelChangerDesigner::OptionOf(int shapeId) const {
  const auto& shapes = _allDropShapeTypes->AllDropShapeInfos();
  for (std::size_t i = 0; i < shapes.size(); ++i)
    if (shapes[i].Id == shapeId) return static_cast<int>(i);
  return 0;
}

std::shared_ptr<const Engine::Template> LevelChangerDesigner::ShapeTemplate(int id) const {
  const auto& shapes = _allDropShapeTypes->AllDropShapeInfos();
  for (const auto& shape : shapes)
    if (shape.Id == id) return _allDropShapeTypes->GetDropTemplate(id);
  // front() needs a non-empty catalogue; ChangeLevel gets here only after CanShow has refused an
  // empty one.
  Engine::Log::Warning("The level's drop shape " + std::to_string(id) +
                       " is not in the drop-shape catalogue; its drops are drawn with shape " +
                       std::to_string(shapes.front().Id));
  return _allDropShapeTypes->GetDropTemplate(shapes.front().Id);
}

// Runs before ChangeLevel alters anything, so a refused level leaves the open one as it was. It
// reads _currentLiquid, so the caller must have tested _liquidObject.
bool LevelChangerDesigner::CanShow(const AllLevelsInfo& info) const {
  const std::string file = info.levelAsset + ".json";
  if (_allDropShapeTypes->AllDropShapeInfos().empty()) {
    Engine::Log::Error("ChangeLevel: the drop-shape catalogue is empty; the level is not changed");
    return false;
  }
  // An empty shape name is accepted: such a level simply has no shape object.
  if (!info.shape.empty() && !Engine::Resources::LoadTemplate(info.shape)) {
    Engine::Log::Error("ChangeLevel: level " + std::to_string(info.levelNumber) + " names no shape object '" +
                       info.shape + "'; the level is not changed");
    return false;
  }
  // A colour the colour-set asset lacks would stop the designer half-way through the load.
  const Settings* settings = _currentLiquid->settings.get();
  for (std::size_t i = 0; settings && i < info.level->drops.size(); ++i) {
    const auto& d = info.level->drops[i];
    const bool known = d.colourSetNum < static_cast<int>(settings->itemsInfos.size()) &&
                       d.colour < static_cast<int>(settings->itemsInfos[d.colourSetNum].itemInfos.size());
    if (!known) {
      Engine::Log::Error(file + ": drops[" + std::to_string(i) + "] has colour " + std::to_string(d.colour) +
                         " of colour set " + std::to_string(d.colourSetNum) +
                         ", which the colour-set asset lacks; the level is not changed");
      return false;
    }
  }
  return true;
}

void LevelChangerDesigner::ChangeLevel(int levelNum) {
  if (!_liquidObject) {
    Engine::Log::Info("<color=red>ERROR  set Liquit</color>");
    return;
  }
  const AllLevelsInfo* info = _allLevels->Find(levelNum);
  if (!info) {
    Engine::Log::Error("ChangeLevel: the level catalogue has no level " + std::to_string(levelNum) +
                       "; the level is not changed");
    return;
  }
  if (!CanShow(*info)) return;
  _currentEditedLevel = levelNum;

  if (Engine::SceneObject* previous = _currentShape.Get()) Engine::SceneObject::Destroy(previous);
  // Cleared here so that a level without a shape object leaves CurrentShape null.
  _currentShape = {};
  if (!info->shape.empty()) {
    Engine::SceneObject* copy = Engine::Resources::LoadTemplate(info->shape)->Instantiate();
    copy->GetTransform().SetPosition({0, 0, 0});
    copy->GetTransform().SetRotation(0);
    copy->SetParent(_shapeParrent ? &_shapeParrent->Object() : nullptr, true);
    // shapePos is local to the parent, so it is applied once the parent is set.
    copy->GetTransform().SetLocalPosition(info->shapePos);
    _currentShape = Engine::ObjectHandle(copy);
  }

  const int shapeId = info->level->dropShapeID;
  // Loading and saving share one Level object, so drops saved to it are what the next reload
  // reads.
  _currentLiquid->SetLevel(info->level);
  _currentLiquid->SetLevelToSave(info->level);
  // The template must be in place before LoadLevel, which instantiates each drop from it.
  _currentLiquid->SetDropTemplate(ShapeTemplate(shapeId));
  // The level keeps its shape when only its properties are saved.
  _currentLiquid->SetDropShapeID(shapeId);
  _dropShapeID = shapeId;
  if (_dropdownChooseShape) _dropdownChooseShape->SetValueWithoutNotify(OptionOf(shapeId));
  _currentLiquid->LoadLevel();
  // Raised last, so listeners find the new level's drops and parameters already loaded.
  OnLevelChanged(levelNum);
}

void LevelChangerDesigner::SetCurrentLiquid(LiquidDesigner* liquid) {
  _currentLiquid = liquid;
  // Set together with the pointer, because ChangeLevel and DropdownValueChanged test the handle
  // before they use _currentLiquid.
  _liquidObject = Engine::ObjectHandle(liquid ? &liquid->Object() : nullptr);
}

void LevelChangerDesigner::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  if (auto path = context.String(fields, "_currentLiquid", ""); !path.empty())
    SetCurrentLiquid(context.ComponentAt<LiquidDesigner>("_currentLiquid", path));
  if (auto path = context.String(fields, "_shapeParrent", ""); !path.empty())
    _shapeParrent = &context.Object("_shapeParrent", path)->GetTransform();
  if (auto path = context.String(fields, "_dropdownChooseShape", ""); !path.empty())
    _dropdownChooseShape = context.ComponentAt<Engine::UI::Dropdown>("_dropdownChooseShape", path);
  levelToLoad = context.Int(fields, "levelToLoad", levelToLoad);
}

}  // namespace Tovik::Designer
