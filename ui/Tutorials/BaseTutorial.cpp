/*
 * Both halves of the tutorial work on the same four game page buttons, which Btns() reads from the
 * page's component. PlayStartLogic sets _isTutorialActive and tweens the buttons to zero;
 * TutorialEnd acts only while that flag is set, brings them back and stores the finished mark on
 * the local player.
 */
#include "ui/Tutorials/BaseTutorial.h"

#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"
#include "ui/Tutorials/TutorialEvent.h"

namespace Tovik::Tutorial {

using Pigmora::Enumerators::AnalyticEventType;

// The pointers are borrowed from the page, which keeps ownership; they are read afresh on every
// call.
std::array<Engine::UI::Button*, 4> BaseTutorial::Btns() const {
  const auto& info = _gamePage->GamePageComponent()->Info;
  return {info.btnGetMoreAttempts, info.btnRestart, info.btnSettings, info.btnWatchHint};
}

void BaseTutorial::PlayStartLogic() {
  ThrowTutorialEvent(*_analyticsManager, AnalyticEventType::TUTORIAL_CONTROL_START);
  _isTutorialActive = true;
  AnimateBtns(0.f);
  _gameManager->GameController()->HintController()->TurnOnHint();
  // The page skips its own scale-in while this tutorial runs; these panels must show.
  const auto& info = _gamePage->GamePageComponent()->Info;
  for (Engine::Transform* panel : {info.trImgBackTimer, info.trImgMoves, info.trTxtCurrentStep, info.trTxtLastStep})
    panel->SetLocalScale(Engine::Vector3::One());
}

void BaseTutorial::TutorialEnd() {
  // A win outside the tutorial, or a second call, stops here, so the profile mark and the
  // completion event come once per run.
  if (!_isTutorialActive) return;
  SetBtnsScale(Engine::Vector3::One());
  _isTutorialActive = false;
  _playerManager->LocalPlayer()->SetIsTutorialBaseFinished(true);
  ThrowTutorialEvent(*_analyticsManager, AnalyticEventType::TUTORIAL_CONTROL_COMPLETE);
}

void BaseTutorial::AnimateBtns(float scale) {
  for (Engine::UI::Button* button : Btns()) Engine::Tween::Scale(button->GetTransform(), scale, kBtnsAnimationTime);
}

void BaseTutorial::SetBtnsScale(Engine::Vector3 scale) {
  for (Engine::UI::Button* button : Btns()) button->GetTransform().SetLocalScale(scale);
}

}  // namespace Tovik::Tutorial
