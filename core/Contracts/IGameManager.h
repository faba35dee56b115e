/*
 * Declares starting, stopping and restarting a game, next to a running flag that can be read and
 * set separately.
 */
#pragma once
// Runs the game loop of a level.

#include <string_view>

namespace Tovik::Pigmora {

class GameController;

class IGameManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IGameManager";
  virtual ~IGameManager() = default;

  virtual bool IsGameRunning() const = 0;
  virtual void SetIsGameRunning(bool value) = 0;
  // The return type is qualified because the method shares the class's name.
  virtual Tovik::Pigmora::GameController* GameController() const = 0;
  virtual void StartGame() = 0;
  virtual void StopGame() = 0;
  virtual void RestartGame() = 0;
  virtual void DisposeLevelWinCheck() = 0;
};

}  // namespace Tovik::Pigmora
