/*
 * Gives access to two tutorials through their common interface, and starts or stops one chosen by
 * type. Callers get plain ITutorial pointers, so a forward declaration is enough here.
 */
#pragma once
// Owns the control tutorial and the extra-moves tutorial.

#include <string_view>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Tutorial {

class ITutorial;

class ITutorialManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Tutorial::ITutorialManager";
  virtual ~ITutorialManager() = default;

  virtual ITutorial* ExtraMoveTutorial() const = 0;
  virtual ITutorial* BaseTutorial() const = 0;
  virtual void PlayTutorial(Tovik::Pigmora::Enumerators::TutorialType tutorialType) = 0;
  virtual void StopTutotial(Tovik::Pigmora::Enumerators::TutorialType tutorialType) = 0;
};

}  // namespace Tovik::Tutorial
