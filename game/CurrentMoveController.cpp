#include "game/CurrentMoveController.h"

#include "playfield/Liquid.h"

namespace Tovik::Pigmora {

void CurrentMoveController::Init(::Liquid& liquid) {
  _liquid = &liquid;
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
  OnUpdateStepForLevel(_currentStep, _currentStep + 1, false);
}

}  // namespace Tovik::Pigmora
