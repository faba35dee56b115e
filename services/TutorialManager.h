/*
 * Declares one class that is both a game service and the tutorial interface, so a single object
 * can be used through either base. It has no data members, so its calls share no state.
 */
#pragma once
// Owns the control tutorial and the extra-moves tutorial.

#include <string>

#include "core/Contracts/IService.h"
#include "core/Contracts/ITutorialManager.h"

namespace Tovik::Tutorial {

class TutorialManager : public Pigmora::IService, public ITutorialManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Tutorial::TutorialManager"; }

  ITutorial* ExtraMoveTutorial() const override;
  ITutorial* BaseTutorial() const override;
  void PlayTutorial(Pigmora::Enumerators::TutorialType tutorialType) override;
  void StopTutotial(Pigmora::Enumerators::TutorialType tutorialType) override;
};

}  // namespace Tovik::Tutorial
