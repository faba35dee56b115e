#pragma once
// Chooses the level the designer edits and the drop shape it is drawn with: opens a level of
// the catalogue onto the designer playfield with its shape object, and fills the shape
// drop-down with the catalogue's drop shapes.
//
// Template fields: "_currentLiquid", "_shapeParrent", "_dropdownChooseShape" (object paths),
// "levelToLoad".

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Template;
class Transform;
namespace UI {
class Dropdown;
}
}  // namespace Engine

namespace Tovik::Pigmora {
class AllDropShapeTypes;
class AllLevels;
struct AllLevelsInfo;
}  // namespace Tovik::Pigmora

namespace Tovik::Designer {

class LiquidDesigner;

class LevelChangerDesigner : public Engine::Component {
 public:
  // The level number a control passes to ChangeLevel.
  int levelToLoad = 0;

  // A level was opened (its number).
  Engine::Event<int> OnLevelChanged;

  // Opens level `levelNum` of the catalogue: its shape object, its drops and parameters, drawn
  // with its own drop shape; saves then write into that level. A number the catalogue lacks,
  // or a level the designer cannot show, is logged and changes nothing.
  void ChangeLevel(int levelNum);
  // The drop-down chose the option at `value`: new drops take that shape (the live ones keep
  // theirs until the next load) and the level's shape is that one when its properties are saved.
  void DropdownValueChanged(int value);

  const std::shared_ptr<const Tovik::Pigmora::AllLevels>& AllLevels() const { return _allLevels; }
  const std::shared_ptr<const Tovik::Pigmora::AllDropShapeTypes>& AllDropShapeTypes() const {
    return _allDropShapeTypes;
  }
  // The catalogue record of the level being edited; null before one is opened.
  const Tovik::Pigmora::AllLevelsInfo* CurrentLevelInfo() const;
  int CurrentEditedLevel() const { return _currentEditedLevel; }
  int DropShapeIDChosen() const { return _dropShapeID; }
  Engine::SceneObject* CurrentShape() const { return _currentShape.Get(); }
  Engine::UI::Dropdown* Dropdown() const { return _dropdownChooseShape; }
  LiquidDesigner* CurrentLiquid() const { return _currentLiquid; }
  // What the template fields set, for a scene made in code.
  void SetCurrentLiquid(LiquidDesigner* liquid);
  void SetShapeParrent(Engine::Transform* parent) { _shapeParrent = parent; }

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Awake() override;
  void Start() override;

 private:
  // Whether the designer can show the level; logs why not.
  bool CanShow(const Tovik::Pigmora::AllLevelsInfo& info) const;
  // The drop template of shape `id`, or the catalogue's first shape (logged) when it has none.
  std::shared_ptr<const Engine::Template> ShapeTemplate(int id) const;
  int OptionOf(int shapeId) const;

  std::shared_ptr<const Tovik::Pigmora::AllLevels> _allLevels;
  LiquidDesigner* _currentLiquid = nullptr;
  Engine::ObjectHandle _liquidObject;
  Engine::Transform* _shapeParrent = nullptr;
  std::shared_ptr<const Tovik::Pigmora::AllDropShapeTypes> _allDropShapeTypes;
  Engine::UI::Dropdown* _dropdownChooseShape = nullptr;
  Engine::ObjectHandle _currentShape;
  int _dropShapeID = 0;
  int _currentEditedLevel = -1;
};

}  // namespace Tovik::Designer
