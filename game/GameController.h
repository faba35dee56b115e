#pragma once
// Runs one level: holds the playfield, the level rules, the move counter and the hints; at a
// game start it loads the level, its budget and its hint; while the game runs it passes the
// frames to the playfield and the star timer.

#include <memory>

#include "engine/runtime/Event.h"

class Liquid;
class LiquidCompressible;

namespace Tovik::Pigmora {

class CurrentMoveController;
class HintController;
class IAnalyticsManager;
class IMenuManager;
class IPlayerManager;
class LevelController;

class GameController {
 public:
  // Name of the playfield object in the game scene.
  static constexpr const char* kPlayfieldObject = "LiquidCompressible (3D)";

  GameController();
  ~GameController();

  // A level starts for the game page (it re-enables its hint button).
  Engine::Event<> OnStartLevel;

  // The level the next start plays; -1: the player's current level.
  int CurrentLevel() const { return _currentLevel; }
  void SetCurrentLevel(int level) { _currentLevel = level; }
  ::LiquidCompressible* LiquidCompressible() const { return _liquidCompressible; }
  ::Liquid* Liquid() const;
  Tovik::Pigmora::LevelController* LevelController() const { return _levelController.get(); }
  Tovik::Pigmora::CurrentMoveController* CurrentMoveController() const { return _currentMoveController.get(); }
  Tovik::Pigmora::HintController* HintController() const { return _hintController.get(); }

  // Looks up the services, finds the playfield in the scene (an error when it is missing) and
  // makes the sub-controllers.
  void Init();
  void AfterInit();
  void Dispose();
  // The playfield's force pass and input, then the star timer.
  void Update();
  // The playfield's bound pass.
  void LateUpdate();
  void FixedUpdate() {}
  // Loads the level (CurrentLevel, then -1 again), its budget and its requested hint.
  void StartGame();
  // Destroys the level's drops and stops the hint.
  void StopGame();
  void ResetUI() { OnStartLevel(); }
  // True lets the drops' bodies be simulated, false freezes them.
  void PauseBalls(bool isSimulated);
  // The device's default short vibration, when the player has vibration on.
  void Vibrate();

 private:
  int _currentLevel = -1;
  ::LiquidCompressible* _liquidCompressible = nullptr;
  std::unique_ptr<Tovik::Pigmora::LevelController> _levelController;
  std::unique_ptr<Tovik::Pigmora::CurrentMoveController> _currentMoveController;
  std::unique_ptr<Tovik::Pigmora::HintController> _hintController;
  IPlayerManager* _playerManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  IMenuManager* _menuManager = nullptr;
};

}  // namespace Tovik::Pigmora
