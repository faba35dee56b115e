/*
 * Plays the level's hint as a hand that strokes from the start to the end point of each step, and
 * tells whether a press or release follows that step. Using a hint only sets a request and
 * restarts the game; the game start then calls StartLevelHint, which honours the request. The step
 * index is shared by the input check and the hand's routine, so both move on together when
 * StartNextHint raises it.
 */
#include "game/HintController.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "core/App/GameClient.h"
#include "core/Contracts/IAdsManager.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ITutorial.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/GameController.h"
#include "game/Hints/HintComponent.h"
#include "game/LevelController.h"
#include "game/Levels/AllLevels.h"
#include "player/Player.h"
#include "services/GameAnalytics.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/GamePageComponent.h"
#include "engine/runtime/Saturating.h"

namespace Tovik::Pigmora {

HintController::HintController() {
  _playerManager = GameClient::Get<IPlayerManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _adsManager = GameClient::Get<IAdsManager>();
  _uIManager = GameClient::Get<IUIManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _tutorialManager = GameClient::Get<Tutorial::ITutorialManager>();
}

HintController::~HintController() { _disposables.Dispose(); }

void HintController::Init() {
  // Needs the level controller to exist already, so the game controller makes it first.
  _allLevels = _gameManager->GameController()->LevelController()->AllLevels();
  auto hand = GameClient::Get<ILoadObjectsManager>()->GetObjectByPath<const Engine::Template>(kHandTemplate);
  if (!hand) throw Engine::AssetError(std::string(kHandTemplate) + ".json", "the hint hand template does not exist");
  Engine::SceneObject* parent = Engine::SceneObject::Create(kHintParentName);
  handParent = &parent->GetTransform();
  _hintHand = &hand->Instantiate(parent)->GetTransform();
  // The hand is instantiated once and reused for all hints, shown and hidden as needed.
  ShowHand(false);
}

void HintController::HintBtnClickListener() {
  --_currentHintsCount;
  // A click on an empty stock credits new hints and returns without playing one; with 2 in stock
  // it stores 1 and starts the hint.
  if (_currentHintsCount < 0) {
    _currentHintsCount = 0;
    _playerManager->LocalPlayer()->SetExtraHintsCount(0);
    OnAdsShownBtnWatchHint();
    return;
  }
  _playerManager->LocalPlayer()->SetExtraHintsCount(_currentHintsCount);
  OnInitLevelHint();
  OnHintCountChanged(_currentHintsCount, true);
}

void HintController::OnInitLevelHint() {
  GameAnalytics::ThrowToBoth(*_analyticsManager, Enumerators::AnalyticEventType::LEVEL_HINT_USE);
  TurnOffHintBtn();
  // Set before the restart, because the start reached from there calls StartLevelHint, which
  // returns at once without it.
  _isHintShow = true;
  _gameManager->RestartGame();
}

void HintController::OnAdsShownBtnWatchHint() {
  Player& player = *_playerManager->LocalPlayer();
  player.SetExtraHintsCount(Engine::SaturatingAdd(player.ExtraHintsCount(), kHintsForEmptyStock));
  // Read back from the player, so the count shown is the one stored.
  _currentHintsCount = player.ExtraHintsCount();
  OnHintCountChanged(_currentHintsCount, true);
}

void HintController::TurnOffHintBtn() {
  auto* page = dynamic_cast<GamePage*>(_uIManager->GetPage<GamePage>());
  // The page, its component or the button may be absent; then there is nothing to switch off.
  if (page && page->GamePageComponent() && page->GamePageComponent()->Info.btnWatchHint)
    page->GamePageComponent()->Info.btnWatchHint->SetEnabled(false);
}

void HintController::StopCurrentHint() {
  // Takes the stock from the player again, so changes made elsewhere show at the next start or
  // stop.
  _currentHintsCount = _playerManager->LocalPlayer()->ExtraHintsCount();
  OnHintCountChanged(_currentHintsCount, false);
  // Drops the running hand routine; hiding the hand alone would leave it moving unseen.
  _disposables.Clear();
  ShowHand(false);
}

void HintController::StartLevelHint() {
  // An ordinary start has no request and leaves here, with the hand already hidden by
  // StopCurrentHint.
  if (!_isHintShow) return;
  _isTutorialHintChanged = false;
  _hintIsNowShowing = true;
  _disposables.Clear();
  _currentHint = 0;
  const int level = _playerManager->LocalPlayer()->CurrentLevel();
  const AllLevelsInfo* info = _allLevels->Find(level);
  // Null when the level is unknown or has no level data; both are treated like an empty hint.
  const LevelHint* hint = info && info->level ? &info->level->hint : nullptr;
  if (!hint || hint->IsEmpty()) {
    Engine::Log::Info("<color=red>there is not hintComponent in level asset level = </color> " + std::to_string(level));
    // Nothing to follow: the level is free play.
    _currentHintComponent = nullptr;
    // With this off, CheckHintExecution accepts every press and release.
    _hintIsNowShowing = false;
    return;
  }
  auto hintTemplate =
      GameClient::Get<ILoadObjectsManager>()->GetObjectByPath<const Engine::Template>(hint->templatePath);
  if (!hintTemplate) throw Engine::AssetError(hint->templatePath + ".json", "the hint template does not exist");
  // The copy of the last hint stays in the scene until the next hint replaces it. The handle reads
  // null if it was destroyed in the meantime.
  if (Engine::SceneObject* previous = _hintGameobject.Get()) Engine::SceneObject::Destroy(previous);
  // Made under the same parent as the hand.
  Engine::SceneObject* copy = hintTemplate->Instantiate(&handParent->Object());
  _hintGameobject = Engine::ObjectHandle(copy);
  _currentHintComponent = copy->GetComponent<HintComponent>();
  if (!_currentHintComponent)
    throw Engine::AssetError(hint->templatePath + ".json", "the hint template has no HintComponent");
  StartHand();
}

void HintController::StartNextHint() {
  if (!_hintIsNowShowing) return;
  ++_currentHint;
  // With three steps the index runs 0, 1, 2; the call that makes it 3 hides the hand and ends the
  // hint.
  if (_currentHint < StepCount()) {
    StartHand();
    return;
  }
  ShowHand(false);
  _hintIsNowShowing = false;
}

// Returns true when the input may go ahead. A press must lie nearer than the limit to the step's
// start and a release to its end; a distance equal to the limit is refused. An active tutorial
// lets both through anywhere.
bool HintController::CheckHintExecution(Engine::Vector3 mousePos, bool isMouseDown) {
  const bool tutorial = IsTutorialActive();
  if (!_hintIsNowShowing) return true;
  const HintInfo* step = CurrentStep();
  // A showing hint without a step to follow leaves the field in free play.
  if (!step) return true;
  if (isMouseDown)
    return Engine::Vector3::Distance(mousePos, step->posStart->Position()) < _distFromMousePosForHintExecution ||
           tutorial;
  if (Engine::Vector3::Distance(mousePos, step->posEnd->Position()) < _distFromMousePosForHintExecution) return true;
  if (tutorial) {
    Engine::Log::Info("isBaseHintPlay");
    // A release off the target during a tutorial turns the stroke round: from here the hand goes
    // from the end point to the start point.
    _isTutorialHintChanged = true;
    return true;
  }
  return false;
}

const HintInfo* HintController::CurrentStep() const {
  // The index is checked against the step count here, so callers get null instead of reading past
  // the list.
  if (!_hintIsNowShowing || !_currentHintComponent || _currentHint < 0 || _currentHint >= StepCount()) return nullptr;
  return &_currentHintComponent->HintInfos()[_currentHint];
}

int HintController::StepCount() const {
  return _currentHintComponent ? static_cast<int>(_currentHintComponent->HintInfos().size()) : 0;
}

bool HintController::IsTutorialActive() const {
  const Tutorial::ITutorial* base = _tutorialManager->BaseTutorial();
  // No base tutorial counts as none active.
  return base && base->isTutorialActive();
}

void HintController::ShowHand(bool visible) {
  if (_hintHand) _hintHand->Object().SetActive(visible);
}

void HintController::StartHand() {
  ShowHand(true);
  // The set owns the routine, so clearing it stops the hand.
  _disposables += Engine::Routines::Start(HintCoroutine());
}

// Moves the hand along the current step again and again, one position per frame, until the step
// index passes the last step. It runs across frames and reads shared fields each time, so a step
// change or a turned direction takes effect in the middle of a stroke.
Engine::Routine HintController::HintCoroutine() {
  // Looks the step up on each call instead of holding a reference, because the index can change
  // between frames.
  auto origin = [this] {
    const HintInfo& step = _currentHintComponent->HintInfos()[_currentHint];
    return (_isTutorialHintChanged ? step.posEnd : step.posStart)->Position();
  };
  auto target = [this] {
    const HintInfo& step = _currentHintComponent->HintInfos()[_currentHint];
    return (_isTutorialHintChanged ? step.posStart : step.posEnd)->Position();
  };
  _startTime = Engine::Frames::Time();
  {
    const HintInfo& step = _currentHintComponent->HintInfos()[_currentHint];
    // The length is the same in both directions, so turning the stroke round needs no new
    // measurement.
    _journeyLength = Engine::Vector3::Distance(step.posStart->Position(), step.posEnd->Position());
    const Engine::Vector3 from = origin(), to = target();
    _hintHand->SetPosition(from);
    // The hand points along the stroke: from (0, 0) to (0, 3) the angle is atan2(3, 0), that is 90
    // degrees.
    _hintHand->SetRotation(std::atan2(to.y - from.y, to.x - from.x) * Engine::Mathf::Rad2Deg);
  }
  while (_currentHint < StepCount()) {
    // A step whose two points coincide has no way to go: the hand is already there.
    const float f =
        _journeyLength > 0 ? static_cast<float>(Engine::Frames::Time() - _startTime) * _speed / _journeyLength : 1.f;
    // The fraction is time times speed over length: at speed 2 on a length of 4, one second gives
    // 0.5, halfway. Clamping keeps the hand on the end point when a long frame overshoots.
    _hintHand->SetPosition(Engine::Vector3::Lerp(origin(), target(), Engine::Mathf::Clamp01(f)));
    if (f < 1) {
      co_await Engine::NextFrame{};
      continue;
    }
    co_await Engine::WaitSeconds{kStrokePause};
    // Restarting the clock brings the fraction back to 0 for the next stroke.
    _startTime = Engine::Frames::Time();
    _hintHand->SetPosition(origin());
    // Gives the frame back with the hand at the origin, so the jump back is seen before the next
    // stroke begins.
    co_await Engine::NextFrame{};
  }
  co_await Engine::WaitSeconds{kFinishPause};
  _isHintShow = false;
}

}  // namespace Tovik::Pigmora
