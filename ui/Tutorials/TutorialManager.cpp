/*
 * Maps a tutorial type to one of the two tutorials it owns. Init must come first, because playing
 * and stopping use the pointers it fills without a check. The player's finished flags are tested
 * here only on starting; stopping passes straight through, and the tutorial itself ignores the
 * call when it is not active.
 */
#include "ui/Tutorials/TutorialManager.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IPlayerManager.h"
#include "player/Player.h"
#include "ui/Tutorials/BaseTutorial.h"
#include "ui/Tutorials/ExtraMovesTutorial.h"

namespace Tovik::Tutorial {

using Pigmora::Enumerators::TutorialType;

TutorialManager::TutorialManager() = default;
// Defined here because deleting through the unique_ptr members needs the complete tutorial
// classes, which the header only declares.
TutorialManager::~TutorialManager() = default;

void TutorialManager::Init() {
  _extraMoveTutorial = std::make_unique<Tovik::Tutorial::ExtraMovesTutorial>();
  // Inside this class plain BaseTutorial means the accessor, so the type needs its qualified name.
  _baseTutorial = std::make_unique<Tovik::Tutorial::BaseTutorial>();
  _playerManager = Pigmora::GameClient::Get<Pigmora::IPlayerManager>();
}

void TutorialManager::AfterInit() {}
void TutorialManager::Dispose() {}

ITutorial* TutorialManager::ExtraMoveTutorial() const { return _extraMoveTutorial.get(); }
ITutorial* TutorialManager::BaseTutorial() const { return _baseTutorial.get(); }

void TutorialManager::PlayTutorial(TutorialType tutorialType) {
  const Pigmora::Player& player = *_playerManager->LocalPlayer();
  switch (tutorialType) {
    case TutorialType::BASE:
      if (!player.IsTutorialBaseFinished()) _baseTutorial->PlayTutorial();
      break;
    case TutorialType::EXTRA_MOVES:
      if (!player.IsTutorialExtraMovesFinished()) _extraMoveTutorial->PlayTutorial();
      break;
  }
}

void TutorialManager::StopTutotial(TutorialType tutorialType) {
  switch (tutorialType) {
    case TutorialType::BASE:
      _baseTutorial->TutorialEnd();
      break;
    case TutorialType::EXTRA_MOVES:
      _extraMoveTutorial->TutorialEnd();
      break;
  }
}

}  // namespace Tovik::Tutorial
