#pragma once
// The extra-moves tutorial: at the player's first loss, instead of the game-over popup, a
// backdrop covers the page and the extra-move button pulses until it is pressed. The press
// uses a grant the tutorial gave, so the player's stock stays as it was.

#include "core/Contracts/ITutorial.h"
#include "engine/tween/TweenHandle.h"

namespace Tovik::Pigmora {
class CurrentMoveController;
class GamePage;
class IAnalyticsManager;
class IGameManager;
class IPlayerManager;
}  // namespace Tovik::Pigmora

namespace Tovik::Tutorial {

class ExtraMovesTutorial : public ITutorial {
 public:
  // The pulse: the button's scale goes to kPulseScale and back, kPulseTime each way.
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 1.f;
  // Seconds of the button's return to full size.
  static constexpr float kBackTime = 0.5f;

  // Looks up the player, analytics and game services and takes the game page.
  ExtraMovesTutorial();

  bool isTutorialActive() const override { return _isTutorialActive; }
  void SetIsTutorialActive(bool value) override { _isTutorialActive = value; }
  void PlayTutorial() override;
  void TutorialEnd() override;

  // The running tween of the extra-move button.
  const Engine::TweenHandle& BtnAnimation() const { return btnAnimation; }

 private:
  Pigmora::CurrentMoveController& MoveController() const;

  bool _isTutorialActive = false;
  Pigmora::IPlayerManager* _playerManager = nullptr;
  Pigmora::IAnalyticsManager* _analyticsManager = nullptr;
  Pigmora::IGameManager* _gameManager = nullptr;
  Pigmora::GamePage* _gamePage = nullptr;
  Engine::TweenHandle btnAnimation;
};

}  // namespace Tovik::Tutorial
