#pragma once
// Hints: a level's solving swipes, shown step by step by a hand pointer gliding from the
// step's start to its end. While a hint shows, the playfield accepts only swipes that start
// near the step's start and end near its end; each such swipe advances to the next step, and
// after the last one play is free. Spending a hint restarts the level with the hint shown;
// an empty stock is refilled with two instead. The control tutorial uses the same hints with
// a relaxed rule: any press, and a release anywhere (the hand then runs backwards).

#include <memory>

#include "engine/runtime/Event.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/SceneObject.h"

namespace Tovik::Tutorial {
class ITutorialManager;
}

namespace Tovik::Pigmora {

class AllLevels;
class HintComponent;
class IAdsManager;
class IAnalyticsManager;
class IGameManager;
class IPlayerManager;
class IUIManager;
struct HintInfo;

class HintController {
 public:
  static constexpr const char* kHandTemplate = "Prefabs/Hand";
  static constexpr const char* kHintParentName = "Hint parent";
  // Seconds the hand rests at a stroke's end, and before a finished routine completes.
  static constexpr float kStrokePause = 0.5f;
  static constexpr float kFinishPause = 1.f;
  // Hints credited to an empty stock.
  static constexpr int kHintsForEmptyStock = 2;

  // Looks up the player, game, ads, UI, analytics and tutorial services.
  HintController();
  ~HintController();

  // The hint stock shown changed: (stock, animate).
  Engine::Event<int, bool> OnHintCountChanged;

  // Takes the catalogue, makes the hand under the hint parent, hidden.
  void Init();
  // The game page's hint button.
  void HintBtnClickListener();
  // Spends the hint: the level restarts showing it.
  void OnInitLevelHint();
  // Credits an empty stock.
  void OnAdsShownBtnWatchHint();
  // Ends the hand routine and hides the hand; the stock shown is reset from the profile.
  void StopCurrentHint();
  // At a game start: shows the requested hint of the player's current level, from step 0.
  void StartLevelHint();
  // After a followed swipe: the next step, or free play after the last.
  void StartNextHint();
  // Whether a press (`isMouseDown`) or a release at `mousePos` (world) may go on.
  bool CheckHintExecution(Engine::Vector3 mousePos, bool isMouseDown);
  // The control tutorial asks for the level's hint.
  void TurnOnHint() { _isHintShow = true; }
  void TurnOffHintBtn();

  // A hint is requested for the next level start.
  bool IsHintShow() const { return _isHintShow; }
  void SetIsHintShow(bool value) { _isHintShow = value; }
  // A hint is being shown and must be followed.
  bool IsHintNowShowing() const { return _hintIsNowShowing; }
  void SetIsHintNowShowing(bool value) { _hintIsNowShowing = value; }

  // A hint made in place rather than copied from a level's template (tests, design tools).
  void SetCurrentHintComponent(HintComponent* hint) { _currentHintComponent = hint; }

  // State a test, the state dump or the script reads.
  int CurrentHint() const { return _currentHint; }
  const HintComponent* CurrentHintComponent() const { return _currentHintComponent; }
  // The step being shown; null when none is.
  const HintInfo* CurrentStep() const;
  Engine::Transform* HintHand() const { return _hintHand; }
  Engine::Transform* HandParent() const { return handParent; }
  int CurrentHintsCount() const { return _currentHintsCount; }
  bool IsTutorialHintChanged() const { return _isTutorialHintChanged; }

  static constexpr float kSpeed = 6.f;
  static constexpr float kDistFromMousePosForHintExecution = 4.5f;

 private:
  Engine::Routine HintCoroutine();
  void StartHand();
  int StepCount() const;
  bool IsTutorialActive() const;
  void ShowHand(bool visible);

  IPlayerManager* _playerManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IAdsManager* _adsManager = nullptr;
  IUIManager* _uIManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  Tovik::Tutorial::ITutorialManager* _tutorialManager = nullptr;
  bool _isHintShow = false;
  // The running hand routine.
  Engine::SubscriptionSet _disposables;
  std::shared_ptr<const AllLevels> _allLevels;
  HintComponent* _currentHintComponent = nullptr;
  Engine::ObjectHandle _hintGameobject;
  int _currentHint = 0;
  Engine::Transform* _hintHand = nullptr;
  Engine::Transform* handParent = nullptr;
  float _speed = kSpeed;
  double _startTime = 0;
  float _journeyLength = 0;
  float _distFromMousePosForHintExecution = kDistFromMousePosForHintExecution;
  bool _hintIsNowShowing = false;
  int _currentHintsCount = 0;
  bool _isTutorialHintChanged = false;
};

}  // namespace Tovik::Pigmora
