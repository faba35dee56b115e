#pragma once
// The control tutorial: from a level start until the player's first win the game page's four
// buttons are shrunk away and the level's hint hand shows the swipe, without a hint being
// taken from the stock. The first win brings the buttons back and records it in the profile.

#include <array>

#include "engine/runtime/Math.h"
#include "ui/Tutorials/GamePageTutorial.h"

namespace Engine::UI {
class Button;
}

namespace Tovik::Tutorial {

class BaseTutorial : public GamePageTutorial {
 public:
  // Seconds the buttons take to shrink away.
  static constexpr float kBtnsAnimationTime = 0.5f;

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
};

}  // namespace Tovik::Tutorial
