#pragma once
// Puts a catalogue level onto the playfield: its drops and force parameters, its ground
// colours, its shape object, the player's chosen drop shape, and the background of the
// player's active ground.

#include <memory>

#include "engine/scene/SceneObject.h"

class Liquid;

namespace Engine {
class Transform;
}

namespace Tovik::Pigmora {

class AllLevels;
class AllDropShapeTypes;
class IPlayerManager;
class PlayfieldBackground;

class LevelChanger {
 public:
  // Looks up the player service. Throws std::invalid_argument naming "allLevels" or
  // "currentLiquid" when one is missing.
  LevelChanger(std::shared_ptr<const AllLevels> allLevels, ::Liquid* currentLiquid);
  ~LevelChanger();

  // Creates the holder of shape objects and loads the drop-shape and background catalogues.
  void Init();
  // Puts level `levelNum` onto the playfield. A playfield that no longer exists, or a level
  // number the catalogue lacks, is logged and changes nothing. A chosen drop shape that the
  // catalogue lacks is logged and the catalogue's first shape is used.
  void ChangeLevel(int levelNum);

  Engine::SceneObject* CurrentShape() const { return _currentShape.Get(); }
  Engine::Transform* ShapeParrent() const { return _shapeParrent; }
  // Null before Init.
  const PlayfieldBackground* Background() const { return _background.get(); }

 private:
  // The player's drop shape, or the catalogue's first when the catalogue lacks it.
  int ChosenDropShape() const;

  IPlayerManager* _playerManager = nullptr;
  std::shared_ptr<const AllLevels> _allLevels;
  ::Liquid* _currentLiquid = nullptr;
  Engine::ObjectHandle _liquidObject;  // reads null once the playfield is destroyed
  Engine::ObjectHandle _currentShape;
  Engine::Transform* _shapeParrent = nullptr;
  std::shared_ptr<const AllDropShapeTypes> _allDropShapeTypes;
  std::unique_ptr<PlayfieldBackground> _background;
};

}  // namespace Tovik::Pigmora
