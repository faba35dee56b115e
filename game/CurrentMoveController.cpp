#include "game/CurrentMoveController.h"

#include "game/LevelController.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora {

void CurrentMoveController::Init(::Liquid& liquid, const LevelController& levelController) {
  _liquid = &liquid;
  _levelController = &levelController;
  _onMakeMove = liquid.OnMakeMove.Add([this] { UpdateSteps(); });
}

void CurrentMoveController::Dispose() {
  if (_liquid) _liquid->OnMakeMove.Remove(_onMakeMove);
  _liquid = nullptr;
}

void CurrentMoveController::StartLevelSteps(int movesForLevel) {
  _currentStep = movesForLevel;
  OnUpdateStepForLevel(_currentStep, _currentStep + 1, true);
  _isStepsEnd = false;
  OnMovesEnd(false);
  _stepsOnLvl = _currentStep;
}

void CurrentMoveController::UpdateSteps() {
  --_currentStep;
  OnMovesEnd(true);
  if (_currentStep <= 0) {
    _isStepsEnd = true;
    OnMovesEnd(true);
    if (_currentStep < 0) return;
  }
  if (_levelController->IsWin()) return;
  OnUpdateStepForLevel(_currentStep, _currentStep + 1, false);
}

}  // namespace Tovik::Pigmora
