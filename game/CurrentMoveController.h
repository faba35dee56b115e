#pragma once
// Counts the moves of the current level: every move on the playfield costs one; with none
// left, further moves are refused.
//
// This holds the count and the move handler the playfield raises; the level check after a
// move, extra moves and the catalogue budget come with the game rules.

#include "engine/runtime/Event.h"

class Liquid;

namespace Tovik::Pigmora {

class LevelController;

class CurrentMoveController {
 public:
  // Moves left changed: (now, before, level just starting).
  Engine::Event<int, int, bool> OnUpdateStepForLevel;
  // True locks the game page's buttons, false unlocks them.
  Engine::Event<bool> OnMovesEnd;

  // Adds the move handler to the playfield's move event.
  void Init(::Liquid& liquid, const LevelController& levelController);
  void Dispose();

  // A level starts with `movesForLevel` moves.
  void StartLevelSteps(int movesForLevel);
  // One move made.
  void UpdateSteps();

  bool IsStepsEnd() const { return _isStepsEnd; }
  int CurrentStep() const { return _currentStep; }

 private:
  ::Liquid* _liquid = nullptr;
  const LevelController* _levelController = nullptr;
  Engine::EventHandle _onMakeMove;
  bool _isStepsEnd = false;
  int _currentStep = 0;
  int _stepsOnLvl = 0;
};

}  // namespace Tovik::Pigmora
