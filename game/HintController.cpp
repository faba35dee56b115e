#include "game/HintController.h"

#include "core/App/GameClient.h"
#include "core/Contracts/ITutorial.h"
#include "core/Contracts/ITutorialManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Transform.h"
#include "game/Hints/HintComponent.h"

namespace Tovik::Pigmora {

bool HintController::IsTutorialActive() const {
  if (!GameClient::HasInstance()) return false;
  auto* tutorials = GameClient::Get<Tovik::Tutorial::ITutorialManager>();
  auto* base = tutorials ? tutorials->BaseTutorial() : nullptr;
  return base && base->isTutorialActive();
}

bool HintController::CheckHintExecution(Engine::Vector3 mousePos, bool isMouseDown) {
  if (!_hintIsNowShowing) return true;
  // A hint asked for on a level without one leaves the field in free play.
  if (!_currentHintComponent || _currentHint >= static_cast<int>(_currentHintComponent->HintInfos().size())) return true;
  const bool tutorial = IsTutorialActive();
  const HintInfo& step = _currentHintComponent->HintInfos()[_currentHint];
  if (isMouseDown)
    return Engine::Vector3::Distance(mousePos, step.posStart->Position()) < kDistFromMousePosForHintExecution || tutorial;
  if (Engine::Vector3::Distance(mousePos, step.posEnd->Position()) < kDistFromMousePosForHintExecution) return true;
  if (tutorial) {
    Engine::Log::Info("isBaseHintPlay");
    _isTutorialHintChanged = true;
    return true;
  }
  return false;
}

void HintController::StopCurrentHint() {
  _disposables.Clear();
}

void HintController::StartNextHint() {
  if (!_hintIsNowShowing) return;
  ++_currentHint;
  const int steps = _currentHintComponent ? static_cast<int>(_currentHintComponent->HintInfos().size()) : 0;
  if (_currentHint >= steps) _hintIsNowShowing = false;
}

}  // namespace Tovik::Pigmora
