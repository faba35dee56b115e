#include "game/GameManager.h"

namespace Tovik::Pigmora {

void GameManager::Init() {}
void GameManager::AfterInit() {}
void GameManager::Dispose() {}

bool GameManager::IsGameRunning() const { return false; }
void GameManager::SetIsGameRunning(bool /*value*/) {}
Tovik::Pigmora::GameController* GameManager::GameController() const { return nullptr; }
void GameManager::StartGame() {}
void GameManager::StopGame() {}
void GameManager::RestartGame() {}
void GameManager::DisposeLevelWinCheck() {}

}  // namespace Tovik::Pigmora
