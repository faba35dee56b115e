#pragma once
// The control tutorial: from a level start until the player's first win the game page's four
// buttons are shrunk away and the level's hint hand shows the swipe, without a hint being
// taken from the stock. The first win brings the buttons back and records it in the profile.

#include <array>

#include "core/Contracts/ITutorial.h"
#include "engine/runtime/Math.h"

namespace Engine::UI {
class Button;
}

namespace Tovik::Pigmora {
class GamePage;
class IAnalyticsManager;
class IGameManager;
class IPlayerManager;
}  // namespace Tovik::Pigmora

namespace Tovik::Tutorial {

class BaseTutorial : public ITutorial {
 public:
  // Seconds the buttons take to shrink away.
  static constexpr float kBtnsAnimationTime = 0.5f;

  // Looks up the player, game and analytics services and takes the game page.
  BaseTutorial();

  bool isTutorialActive() const override { return _isTutorialActive; }
  void SetIsTutorialActive(bool value) override { _isTutorialActive = value; }
  void PlayTutorial() override { PlayStartLogic(); }
  void TutorialEnd() override;

  void PlayStartLogic();
  // Tweens the four buttons' scale to `scale`.
  void AnimateBtns(float scale);
  // Sets the four buttons' scale at once.
  void SetBtnsScale(Engine::Vector3 scale);

 private:
  // btnGetMoreAttempts, btnRestart, btnSettings, btnWatchHint.
  std::array<Engine::UI::Button*, 4> Btns() const;

  bool _isTutorialActive = false;
  Pigmora::IPlayerManager* _playerManager = nullptr;
  Pigmora::IGameManager* _gameManager = nullptr;
  Pigmora::IAnalyticsManager* _analyticsManager = nullptr;
  Pigmora::GamePage* _gamePage = nullptr;
};

}  // namespace Tovik::Tutorial
