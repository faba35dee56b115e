/*
 * Connects the game controller to the engine's frame streams and gates them with the running flag.
 * A start loads the level at once but raises the flag only after a delay, while a stop lowers it
 * before the level is cleared. The subscriptions capture this object, so they are dropped in
 * Dispose and again in the destructor.
 */
#include "game/GameManager.h"

#include "core/App/GameClient.h"
#include "core/Automation/GameDump.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "engine/runtime/Frames.h"
#include "game/Automation/LevelDump.h"
#include "game/GameController.h"
#include "game/LevelController.h"

namespace Tovik::Pigmora {

GameManager::GameManager() = default;
GameManager::~GameManager() { disposables.Dispose(); }

void GameManager::Init() {
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  // The controller is reachable through this service while it initialises.
  _gameController = std::make_unique<Tovik::Pigmora::GameController>();
  // Must follow the assignment above: the hint controller reaches the game controller through the
  // game manager during this call.
  _gameController->Init();
  disposables += Engine::Frames::EveryUpdate([this] { OnUpdate(); });
  disposables += Engine::Frames::EveryLateUpdate([this] { OnLateUpdate(); });
  disposables += Engine::Frames::EveryFixedUpdate([this] { OnFixedUpdate(); });
  disposables +=
      GameDump::AddSection(LevelDump::kSection, [this](nlohmann::ordered_json& out) { LevelDump::Write(*this, out); });
}

void GameManager::AfterInit() { _gameController->AfterInit(); }

void GameManager::Dispose() {
  // Frames are cut off first, so no update reaches the controller once it is disposed.
  disposables.Dispose();
  if (_gameController) _gameController->Dispose();
}

void GameManager::SetIsGameRunning(bool value) {
  _isGameRunning = value;
  // May be called before Init; then only the flag is kept.
  if (_gameController) _gameController->PauseBalls(value);
}

void GameManager::OnUpdate() {
  if (_isGameRunning) _gameController->Update();
}

void GameManager::OnLateUpdate() {
  if (_isGameRunning) _gameController->LateUpdate();
}

void GameManager::OnFixedUpdate() {
  if (_isGameRunning) _gameController->FixedUpdate();
}

void GameManager::StartGame() {
  // There is no garbage collector to run before the level loads.
  _gameController->StartGame();
  // The level shows frozen for a moment; a stop meanwhile does not cancel this.
  disposables += Engine::Frames::Timer(kStartDelay, [this] {
    _isGameRunning = true;
    _gameController->PauseBalls(true);
  });
}

void GameManager::StopGame() {
  // Lowered first, so the playfield gets no frames while its drops are frozen and destroyed.
  _isGameRunning = false;
  _gameController->PauseBalls(false);
  _gameController->StopGame();
}

void GameManager::RestartGame() {
  // The stop freezes the drops and stops the hint, and the start then loads the level anew with
  // its own delay.
  StopGame();
  StartGame();
}

void GameManager::DisposeLevelWinCheck() { _gameController->LevelController()->DisposeLevelCheckWin(); }

}  // namespace Tovik::Pigmora
