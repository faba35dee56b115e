/*
 * Runs the extra-moves lesson on the game page: PlayTutorial grants one additional step, shows the
 * backdrop and pulses the button, and TutorialEnd undoes the visuals, marks the player as finished
 * and resets the move controller. The pulse and the return to full size share the btnAnimation
 * handle, so whichever tween is running is killed before the next one is stored.
 */
#include "ui/Tutorials/ExtraMovesTutorial.h"

#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "player/Player.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Tutorials/TutorialEvent.h"

namespace Tovik::Tutorial {

using Pigmora::Enumerators::AnalyticEventType;

Pigmora::CurrentMoveController& ExtraMovesTutorial::MoveController() const {
  return *_gameManager->GameController()->CurrentMoveController();
}

void ExtraMovesTutorial::PlayTutorial() {
  ThrowTutorialEvent(*_analyticsManager, AnalyticEventType::TUTORIAL_EXTRA_MOVES_START);
  _isTutorialActive = true;
  const auto& info = _gamePage->GamePageComponent()->Info;
  info.objTutorialBackImage->SetActive(true);
  Pigmora::CurrentMoveController& moves = MoveController();
  // Adds to what is there instead of setting a fixed number: a player with 0 gets 1, one with 2
  // gets 3.
  moves.SetCurrentAdditionalSteps(moves.CurrentAdditionalSteps() + 1);
  Engine::Transform& button = info.btnGetMoreAttempts->GetTransform();
  // The pulse runs from full size: the control tutorial may have shrunk the button away.
  button.SetLocalScale(Engine::Vector3::One());
  btnAnimation.Kill();
  // Scale goes from 1 to 1.2 in one second and back in the next; the endless loop stops only when
  // the handle is killed.
  btnAnimation = Engine::Tween::Scale(button, kPulseScale, kPulseTime)
                     .SetEase(Engine::Ease::Linear)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
}

void ExtraMovesTutorial::TutorialEnd() {
  if (!_isTutorialActive) return;
  _isTutorialActive = false;
  _playerManager->LocalPlayer()->SetIsTutorialExtraMovesFinished(true);
  const auto& info = _gamePage->GamePageComponent()->Info;
  info.objTutorialBackImage->SetActive(false);
  Engine::Transform& button = info.btnGetMoreAttempts->GetTransform();
  btnAnimation.Kill();
  btnAnimation = Engine::Tween::Scale(button, 1.f, kBackTime).SetEase(Engine::Ease::Linear);
  button.SetLocalScale(Engine::Vector3::One());
  MoveController().ResetGame();
  ThrowTutorialEvent(*_analyticsManager, AnalyticEventType::TUTORIAL_EXTRA_MOVES_COMPLETE);
}

}  // namespace Tovik::Tutorial
