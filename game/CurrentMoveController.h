#pragma once
// Counts the moves of the current level: a level starts with its catalogue budget, every
// move on the playfield costs one, and with none left further moves are refused. Each move
// schedules the level check 2.7 s later, once the drops have settled and the colour wave has
// spread. An extra move from the player's stock adds two moves to the level.

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/SceneObject.h"

class Liquid;

namespace Tovik::Pigmora {

class IAdsManager;
class IAnalyticsManager;
class IGameManager;
class IPlayerManager;
class IUIManager;

class CurrentMoveController {
 public:
  // Moves one extra move adds to the level.
  static constexpr int ADDITIONAL_STEPS_COUNT = 2;
  // Extra moves credited to an empty stock.
  static constexpr int numOfExtraMovesToAdd = 2;
  // Seconds from a move to the level check.
  static constexpr float kTimeBeforeLevelCheck = 2.7f;

  CurrentMoveController();
  ~CurrentMoveController();

  // Moves left changed: (now, before, level just starting).
  Engine::Event<int, int, bool> OnUpdateStepForLevel;
  // The extra-move stock shown changed: (stock, animate).
  Engine::Event<int, bool> OnUpdateGetMoreSteps;
  // True locks the game page's buttons, false unlocks them.
  Engine::Event<bool> OnMovesEnd;

  // Looks up the services and adds the move handler to the playfield's move event.
  void Init(::Liquid& liquid);
  // A pending level check never runs.
  void Dispose();

  // At every game start: the budget of the player's current level and the stock.
  void UpdateStepsForLevelOnStart();
  // The level starts with `movesForLevel` moves (the budget part of the level start).
  void StartLevelSteps(int movesForLevel);
  // One move made.
  void UpdateSteps();
  // One extra move used: two more moves.
  void GetMoreAmountOfSteps();
  // The game page's extra-move button.
  void ExtraMoveBtnClick();
  // Credits the stock of an empty one.
  void ChangeExtraMovesCount();
  // Moves are allowed again (the extra-moves tutorial ends).
  void ResetGame();

  bool IsStepsEnd() const { return _isStepsEnd; }
  int CurrentStep() const { return _currentStep; }
  int CurrentAdditionalSteps() const { return _currentAdditionalSteps; }
  void SetCurrentAdditionalSteps(int value) { _currentAdditionalSteps = value; }

 private:
  void CheckLevel();

  ::Liquid* _liquid = nullptr;
  Engine::ObjectHandle _liquidObject;  // reads null once the playfield is destroyed
  Engine::Subscription _onMakeMove;
  IPlayerManager* _playerManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IUIManager* _uIManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  bool _isStepsEnd = false;
  int _currentStep = 0;
  int _stepsOnLvl = 0;
  int _currentAdditionalSteps = 0;
  // The pending level check.
  Engine::SubscriptionSet disposables;
};

}  // namespace Tovik::Pigmora
