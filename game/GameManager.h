#pragma once
// The game service: owns the game controller, passes it the frames while the game runs, and
// starts, stops and restarts the game. Whether the game runs is one flag; setting it also
// freezes or resumes the drops, so a popup that pauses play clears it.

#include <memory>
#include <string>

#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IService.h"
#include "engine/runtime/Subscription.h"

namespace Tovik::Pigmora {

class IAnalyticsManager;

class GameManager : public IService, public IGameManager {
 public:
  // Seconds a started level stays frozen before the drops move and input is taken.
  static constexpr float kStartDelay = 0.5f;

  GameManager();
  ~GameManager() override;

  // Makes the game controller, subscribes to the frame streams, adds the "level" section to
  // the state dump.
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::GameManager"; }

  bool IsGameRunning() const override { return _isGameRunning; }
  void SetIsGameRunning(bool value) override;
  Tovik::Pigmora::GameController* GameController() const override { return _gameController.get(); }
  void StartGame() override;
  void StopGame() override;
  void RestartGame() override;
  void DisposeLevelWinCheck() override;

 private:
  void OnUpdate();
  void OnLateUpdate();
  void OnFixedUpdate();

  std::unique_ptr<Tovik::Pigmora::GameController> _gameController;
  // The frame streams, the pending start timers and the dump section.
  Engine::SubscriptionSet disposables;
  bool _isGameRunning = false;
  IAnalyticsManager* _analyticsManager = nullptr;
};

}  // namespace Tovik::Pigmora
