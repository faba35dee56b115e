#pragma once
// Runs one level: holds the playfield and the level rules, move counter and hints, and
// passes the frames to them while the game runs.

#include <memory>

#include "engine/runtime/Event.h"

class Liquid;
class LiquidCompressible;

namespace Tovik::Pigmora {

class LevelController;
class CurrentMoveController;
class HintController;

class GameController {
 public:
  // Name of the playfield object in the game scene.
  static constexpr const char* kPlayfieldObject = "LiquidCompressible (3D)";

  GameController();
  ~GameController();

  Engine::Event<> OnStartLevel;

  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level) { _currentLevel = level; }
  ::LiquidCompressible* LiquidCompressible() const { return _liquidCompressible; }
  ::Liquid* Liquid() const;
  Tovik::Pigmora::LevelController* LevelController() const { return _levelController.get(); }
  Tovik::Pigmora::CurrentMoveController* CurrentMoveController() const { return _currentMoveController.get(); }
  Tovik::Pigmora::HintController* HintController() const { return _hintController.get(); }

  // Finds the playfield in the scene (an error when it is missing) and makes the sub-controllers.
  void Init();
  void AfterInit() {}
  void Dispose();
  void Update();
  void LateUpdate();
  void FixedUpdate() {}
  void ResetUI() { OnStartLevel(); }
  void PauseBalls(bool isSimulated);
  // The device's default short vibration, when the player has vibration on.
  void Vibrate();

 private:
  int _currentLevel = -1;
  ::LiquidCompressible* _liquidCompressible = nullptr;
  std::unique_ptr<Tovik::Pigmora::LevelController> _levelController;
  std::unique_ptr<Tovik::Pigmora::CurrentMoveController> _currentMoveController;
  std::unique_ptr<Tovik::Pigmora::HintController> _hintController;
};

}  // namespace Tovik::Pigmora
