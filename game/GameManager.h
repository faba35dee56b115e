#pragma once
// Runs the game loop of a level through the game controller.

#include <string>

#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class GameManager : public IService, public IGameManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::GameManager"; }

  bool IsGameRunning() const override;
  void SetIsGameRunning(bool value) override;
  Tovik::Pigmora::GameController* GameController() const override;
  void StartGame() override;
  void StopGame() override;
  void RestartGame() override;
  void DisposeLevelWinCheck() override;
};

}  // namespace Tovik::Pigmora
