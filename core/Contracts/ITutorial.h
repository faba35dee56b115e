/*
 * Lets a tutorial be started and ended, with an active flag that can also be set separately.
 */
#pragma once
// One tutorial.

namespace Tovik::Tutorial {

class ITutorial {
 public:
  virtual ~ITutorial() = default;

  virtual bool isTutorialActive() const = 0;
  virtual void SetIsTutorialActive(bool value) = 0;
  virtual void PlayTutorial() = 0;
  virtual void TutorialEnd() = 0;
};

}  // namespace Tovik::Tutorial
