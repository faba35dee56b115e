#pragma once
// Owns the control tutorial and the extra-moves tutorial, and starts each only while the
// player has not finished it.

#include <memory>
#include <string>

#include "core/Contracts/IService.h"
#include "core/Contracts/ITutorialManager.h"

namespace Tovik::Pigmora {
class IPlayerManager;
}

namespace Tovik::Tutorial {

class BaseTutorial;
class ExtraMovesTutorial;

class TutorialManager : public Pigmora::IService, public ITutorialManager {
 public:
  TutorialManager();
  ~TutorialManager() override;

  // Creates the extra-moves tutorial, then the control tutorial, then looks up the player
  // service. The UI service, which creates the game page, starts before this one.
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Tutorial::TutorialManager"; }

  ITutorial* ExtraMoveTutorial() const override;
  ITutorial* BaseTutorial() const override;
  void PlayTutorial(Pigmora::Enumerators::TutorialType tutorialType) override;
  void StopTutotial(Pigmora::Enumerators::TutorialType tutorialType) override;

 private:
  std::unique_ptr<Tovik::Tutorial::ExtraMovesTutorial> _extraMoveTutorial;
  std::unique_ptr<Tovik::Tutorial::BaseTutorial> _baseTutorial;
  Pigmora::IPlayerManager* _playerManager = nullptr;
};

}  // namespace Tovik::Tutorial
