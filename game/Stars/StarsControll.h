#pragma once
// The star rating of the current level, by time: three stars at the start, one lost each
// time a star's interval runs out before the win, never fewer than one. The first interval
// lasts the level's timeForThreeStars, each later one its timeForTwoStars. Only frames in
// which the game runs count. A level the player already rated three stars is not timed.
// The countdowns show on the game page's star widgets.

#include <memory>

#include "ui/Pages/GamePageComponent.h"

namespace Tovik::Pigmora {

class AllLevels;
class IGameManager;
class IPlayerManager;
class IUIManager;
class LevelController;

class StarsControll {
 public:
  static constexpr float kStarFadeSeconds = 0.6f;

  // Looks up the player and game services. Throws std::invalid_argument naming "allLevels"
  // when the catalogue is missing.
  explicit StarsControll(std::shared_ptr<const AllLevels> allLevels);

  // Takes the game page's star widgets and the game controller's level controller.
  void AfterInit();
  // Resets the rating and the widgets for level `currentLevel`.
  void InitForEachGame(int currentLevel);
  // One running frame of the countdown.
  void Update();

  // The stars the current play would earn now: 3 down to 1.
  int StarsCountForCurrenLevel() const { return _starsCountForCurrenLevel; }
  void SetStarsCountForCurrenLevel(int value) { _starsCountForCurrenLevel = value; }

  using StarsInfo = GamePageComponent::StarsInfo;
  // The game page's star widgets.
  const StarsInfo& GetStarsInfo() const { return _starsInfo; }

  // State a test or the state dump reads.
  int CurrentStar() const { return _currentStar; }
  float Timer() const { return _timer; }
  bool IsNeedStarCount() const { return _isNeedStarCount; }

 private:
  void SetSlider(int star, float value);

  int _starsCountForCurrenLevel = 3;
  IPlayerManager* _playerManager = nullptr;
  IGameManager* _gameManager = nullptr;
  LevelController* _levelController = nullptr;
  std::shared_ptr<const AllLevels> _allLevels;
  float _timeForTwoStars = 0;
  float _timeForThreeStars = 0;
  float _timer = 0;
  float _maxTime = 0;
  StarsInfo _starsInfo;
  int _currentStar = 0;
  bool _isNeedStarCount = false;
};

}  // namespace Tovik::Pigmora
