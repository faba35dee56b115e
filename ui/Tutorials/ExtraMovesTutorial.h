#pragma once
// The extra-moves tutorial: at the player's first loss, instead of the game-over popup, a
// backdrop covers the page and the extra-move button pulses until it is pressed. The press
// uses a grant the tutorial gave, so the player's stock stays as it was.

#include "engine/tween/TweenHandle.h"
#include "ui/Tutorials/GamePageTutorial.h"

namespace Tovik::Pigmora {
class CurrentMoveController;
}  // namespace Tovik::Pigmora

namespace Tovik::Tutorial {

class ExtraMovesTutorial : public GamePageTutorial {
 public:
  // The pulse: the button's scale goes to kPulseScale and back, kPulseTime each way.
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 1.f;
  // Seconds of the button's return to full size.
  static constexpr float kBackTime = 0.5f;

  void PlayTutorial() override;
  void TutorialEnd() override;

  // The running tween of the extra-move button.
  const Engine::TweenHandle& BtnAnimation() const { return btnAnimation; }

 private:
  Pigmora::CurrentMoveController& MoveController() const;

  Engine::TweenHandle btnAnimation;
};

}  // namespace Tovik::Tutorial
