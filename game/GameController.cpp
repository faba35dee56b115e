/*
 * Builds the controllers of one level around the playfield found in the scene and drives them. A
 * start loads the level, then sets its moves, the playfield and the hint in that order; a stop
 * clears the drops and the hint. Update and LateUpdate expect a successful Init, since they use
 * the playfield unchecked.
 */
#include "game/GameController.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "game/CurrentMoveController.h"
#include "game/HintController.h"
#include "game/LevelController.h"
#include "player/Player.h"
#include "playfield/LiquidCompressible.h"

namespace Tovik::Pigmora {

GameController::GameController() = default;
GameController::~GameController() = default;

::Liquid* GameController::Liquid() const { return _liquidCompressible; }

void GameController::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _menuManager = GameClient::Get<IMenuManager>();
  Engine::SceneObject* playfield = Engine::SceneObject::Find(kPlayfieldObject);
  _liquidCompressible = playfield ? playfield->GetComponent<::LiquidCompressible>() : nullptr;
  // Fails before any controller is made, as the level and move controllers both take the
  // playfield.
  if (!_liquidCompressible)
    throw std::runtime_error(std::string("The game scene has no object \"") + kPlayfieldObject +
                             "\" with a LiquidCompressible");
  _levelController = std::make_unique<Tovik::Pigmora::LevelController>(_liquidCompressible);
  _levelController->Init();
  _currentMoveController = std::make_unique<Tovik::Pigmora::CurrentMoveController>();
  _currentMoveController->Init(*_liquidCompressible);
  // Comes after the level controller, because the hint controller's Init fetches the level
  // catalogue from it.
  _hintController = std::make_unique<Tovik::Pigmora::HintController>();
  _hintController->Init();
}

void GameController::AfterInit() { _levelController->AfterInit(); }

void GameController::Dispose() {
  // The check allows a Dispose before Init has finished.
  if (_currentMoveController) _currentMoveController->Dispose();
}

void GameController::Update() {
  _liquidCompressible->OnUpdate();
  _levelController->Update();
}

void GameController::LateUpdate() { _liquidCompressible->OnLateUpdate(); }

void GameController::StartGame() {
  _menuManager->SetIsMenuPageOpen(false);
  // The level goes first; the budget is then looked up by the player's current level.
  _levelController->SetAndLoadLevel(_currentLevel);
  _currentMoveController->UpdateStepsForLevelOnStart();
  _liquidCompressible->InitAtGameStart();
  _hintController->StopCurrentHint();
  // Does something only if a hint was requested before this start, which is why the request is
  // cleared after it and not before.
  _hintController->StartLevelHint();
  _hintController->SetIsHintShow(false);
  // A chosen level counts for one start; the next falls back to the player's current level unless
  // set again.
  _currentLevel = -1;
}

void GameController::StopGame() {
  _liquidCompressible->ClearLevel();
  _hintController->StopCurrentHint();
}

void GameController::PauseBalls(bool isSimulated) { _liquidCompressible->TurnOnOffDropsRigidbody(isSimulated); }

void GameController::Vibrate() {
  if (_playerManager->LocalPlayer()->IsVibrateOn()) Engine::Device::Current().Vibrate();
}

}  // namespace Tovik::Pigmora
