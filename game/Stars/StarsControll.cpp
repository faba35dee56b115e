/*
 * Counts down up to three intervals per level and lowers the star count when the first and the
 * second run out. AfterInit supplies the widgets and the level controller that Update reads,
 * InitForEachGame then resets the state for a level, and Update advances it frame by frame.
 */
#include "game/Stars/StarsControll.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/Constants.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Frames.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/GameController.h"
#include "game/LevelController.h"
#include "game/Levels/AllLevels.h"
#include "player/Player.h"
#include "playfield/Liquid.h"
#include "ui/Pages/GamePage.h"

namespace Tovik::Pigmora {

StarsControll::StarsControll(std::shared_ptr<const AllLevels> allLevels) {
  _playerManager = GameClient::Get<IPlayerManager>();
  _gameManager = GameClient::Get<IGameManager>();
  if (!allLevels) throw std::invalid_argument("Value cannot be null. (Parameter 'allLevels')");
  _allLevels = std::move(allLevels);
}

void StarsControll::AfterInit() {
  auto* page = dynamic_cast<GamePage*>(GameClient::Get<IUIManager>()->GetPage<GamePage>());
  if (page && page->GamePageComponent()) _starsInfo = page->GamePageComponent()->Info.starsInfo;
  _levelController = _gameManager->GameController()->LevelController();
}

void StarsControll::InitForEachGame(int currentLevel) {
  _currentStar = 0;
  _starsCountForCurrenLevel = Constants::NUMBER_STARS_FOR_LEVEL;
  const AllLevelsInfo* info = _allLevels->Find(currentLevel);
  _isNeedStarCount =
      _playerManager->LocalPlayer()->GetStarsForCurrentLevel(currentLevel) < Constants::NUMBER_STARS_FOR_LEVEL;
  // A level absent from the catalogue gets intervals of 0, so if it is timed its first two counted
  // updates each take a star.
  _timeForThreeStars = info ? info->timeForThreeStars : 0;
  _timer = _maxTime = _timeForThreeStars;
  _timeForTwoStars = info ? info->timeForTwoStars : 0;
  for (Engine::UI::Image* image : _starsInfo.imgStarsTimers)
    if (image) image->SetColor(Engine::Color::White());
  for (Engine::UI::Slider* slider : _starsInfo.sliderStarTimers)
    if (slider) slider->SetValue(1);
}

void StarsControll::Update() {
  // Index 2 is the last interval; once it ends, _currentStar is 3 and nothing is counted until the
  // next InitForEachGame.
  if (_currentStar > 2 || !_isNeedStarCount || _levelController->IsWin() ||
      _gameManager->GameController()->Liquid()->IsWasLastMove())
    return;
  // _timer and _maxTime are set together, so a positive _timer means the division is not by zero.
  // With times of 30 and 20 seconds, stars go after about 30 and 50 seconds, and the third
  // interval costs nothing.
  if (_timer > 0) {
    _timer -= Engine::Frames::DeltaTime();
    SetSlider(_currentStar, _timer / _maxTime);
    return;
  }
  // The interval is over: the next one starts full, and a star is lost (never the last).
  _timer = _maxTime = _timeForTwoStars;
  // Only intervals 0 and 1 cost a star, which takes the count from 3 to 1.
  if (_currentStar <= 1) {
    if (_currentStar < static_cast<int>(_starsInfo.imgStarsTimers.size()) && _starsInfo.imgStarsTimers[_currentStar])
      Engine::Tween::Fade(*_starsInfo.imgStarsTimers[_currentStar], 0.f, kStarFadeSeconds);
    --_starsCountForCurrenLevel;
  }
  ++_currentStar;
}

// Skips a star without a slider, so the rating does not depend on the widgets being present.
void StarsControll::SetSlider(int star, float value) {
  if (star < static_cast<int>(_starsInfo.sliderStarTimers.size()) && _starsInfo.sliderStarTimers[star])
    _starsInfo.sliderStarTimers[star]->SetValue(value);
}

}  // namespace Tovik::Pigmora
