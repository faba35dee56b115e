/*
 * Keeps the move count of the running level and tells the page about it through events. A move on
 * the playfield arrives through the liquid's event, lowers the count and restarts one delayed
 * level check, which ends by locking or unlocking the buttons. The player's stock of extra moves
 * is mirrored here and written back to the player when it is used or credited.
 */
#include "game/CurrentMoveController.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Frames.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/Levels/AllLevels.h"
#include "player/Player.h"
#include "playfield/Liquid.h"
#include "services/GameAnalytics.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

CurrentMoveController::CurrentMoveController() = default;
CurrentMoveController::~CurrentMoveController() { _onMakeMove.Dispose(); }

void CurrentMoveController::Init(::Liquid& liquid) {
  _gameManager = GameClient::Get<IGameManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _uIManager = GameClient::Get<IUIManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _liquid = &liquid;
  _liquidObject = Engine::ObjectHandle(&liquid.Object());
  _onMakeMove = liquid.OnMakeMove.Add([this] { UpdateSteps(); });
}

// Cancels the pending check only; the move subscription lasts until the destructor.
void CurrentMoveController::Dispose() { disposables.Dispose(); }

void CurrentMoveController::UpdateStepsForLevelOnStart() {
  Player& player = *_playerManager->LocalPlayer();
  const AllLevelsInfo* info =
      _gameManager->GameController()->LevelController()->AllLevels()->Find(player.CurrentLevel());
  // A level absent from the catalogue starts with no moves.
  StartLevelSteps(info ? info->numOfMoveForWinLevel : 0);
  _currentAdditionalSteps = player.ExtraMovesCount();
  OnUpdateGetMoreSteps(_currentAdditionalSteps, false);
}

void CurrentMoveController::StartLevelSteps(int movesForLevel) {
  _currentStep = movesForLevel;
  // The earlier count is made up as one more, so a budget of 5 is announced as (5, 6, true).
  OnUpdateStepForLevel(_currentStep, _currentStep + 1, true);
  _isStepsEnd = false;
  OnMovesEnd(false);
  _stepsOnLvl = _currentStep;
}

void CurrentMoveController::UpdateSteps() {
  --_currentStep;
  // The buttons lock on each move and stay locked until the delayed check decides.
  OnMovesEnd(true);
  if (_currentStep <= 0) {
    _isStepsEnd = true;
    OnMovesEnd(true);
    // The last move, from 1 to 0, still goes on to be announced and checked. A further one gives
    // -1 and leaves here, so the check already pending is not postponed.
    if (_currentStep < 0) return;
  }
  // After a win the count has dropped, but it is neither announced nor checked again.
  if (_gameManager->GameController()->LevelController()->IsWin()) return;
  OnUpdateStepForLevel(_currentStep, _currentStep + 1, false);
  // One check, 2.7 s after the last of several quick moves.
  disposables.Clear();
  disposables += Engine::Frames::Timer(kTimeBeforeLevelCheck, [this] { CheckLevel(); });
}

void CurrentMoveController::CheckLevel() {
  LevelController& level = *_gameManager->GameController()->LevelController();
  level.CheckLevelComplete(_currentStep);
  // Unlocks the buttons unless the balls all have one colour.
  OnMovesEnd(level.IsAllBallsOneColor());
}

void CurrentMoveController::GetMoreAmountOfSteps() {
  GameAnalytics::ThrowToBoth(*_analyticsManager, Enumerators::AnalyticEventType::EXTRA_MOVES_USE);
  // Sent before the field changes, so both values derive from the old count: with 3 moves left,
  // (5, 3, false).
  OnUpdateStepForLevel(_currentStep + ADDITIONAL_STEPS_COUNT, _currentStep, false);
  _currentStep += ADDITIONAL_STEPS_COUNT;
}

void CurrentMoveController::ExtraMoveBtnClick() {
  --_currentAdditionalSteps;
  // On an empty stock the click only credits extra moves and spends none; a second click is needed
  // to use one.
  if (_currentAdditionalSteps < 0) {
    _currentAdditionalSteps = 0;
    ChangeExtraMovesCount();
    return;
  }
  GetMoreAmountOfSteps();
  _playerManager->LocalPlayer()->SetExtraMovesCount(_currentAdditionalSteps);
  OnUpdateGetMoreSteps(_currentAdditionalSteps, true);
}

void CurrentMoveController::ChangeExtraMovesCount() {
  Player& player = *_playerManager->LocalPlayer();
  player.SetExtraMovesCount(Engine::SaturatingAdd(player.ExtraMovesCount(), numOfExtraMovesToAdd));
  _currentAdditionalSteps = player.ExtraMovesCount();
  OnUpdateGetMoreSteps(_currentAdditionalSteps, true);
}

void CurrentMoveController::ResetGame() {
  _isStepsEnd = false;
  OnMovesEnd(false);
}

}  // namespace Tovik::Pigmora
