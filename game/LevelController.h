#pragma once
// The rules of a level from its start to its end. At a level start it throws the start
// events, starts the control tutorial until the player's first win, puts the level onto the
// playfield and resets the star rating and the win and loss flags. After each move it is
// asked, with the moves left, whether the level is won (every drop shows the start colour of
// the last swipe) or lost (no moves left otherwise). A win opens the win popup 1.5 s later; a
// loss opens the game-over popup, or the extra-moves tutorial while that is unfinished. It
// also chooses the level the next-level and play buttons lead to.

#include <memory>
#include <string>

#include "engine/runtime/Subscription.h"

class Liquid;

namespace Tovik::Tutorial {
class ITutorialManager;
}

namespace Tovik::Pigmora {

class AllLevels;
class IAnalyticsManager;
class IAppStateManager;
class IGameManager;
class ILoadObjectsManager;
class IMenuManager;
class IPlayerManager;
class IUIManager;
class LevelChanger;
class StarsControll;

class LevelController {
 public:
  static constexpr float TIME_BEFORE_SHOW_WIN_POPUP = 1.5f;
  static constexpr const char* kAllLevelsPath = "DataBase/Levels/AllLevels";

  // `liquid`: the playfield the levels are put onto.
  explicit LevelController(::Liquid* liquid);
  ~LevelController();

  std::shared_ptr<const Tovik::Pigmora::AllLevels> AllLevels() const { return _allLevels; }
  Tovik::Pigmora::StarsControll* StarsControll() const { return _starsControll.get(); }
  bool IsWin() const { return _isWin; }
  void SetIsWin(bool value) { _isWin = value; }
  bool IsLose() const { return _isLose; }
  void SetIsLose(bool value) { _isLose = value; }

  // Looks up the services, loads the catalogue, makes the level changer and the star rating.
  void Init();
  void AfterInit();
  // Every running frame: the star timer.
  void Update();

  // Starts level `level` (-1: the player's current level).
  void SetAndLoadLevel(int level);
  void LoadNeededLevel(int currentLevel);
  // Stores the level the next game start plays as the player's current level.
  void SetNextLevel();
  // Decides win or loss with `currentStep` moves left.
  void CheckLevelComplete(int currentStep);
  // A win popup still waiting for its delay never opens.
  void DisposeLevelCheckWin();
  // Every drop shows the start colour of the last swipe; true for a field without drops.
  bool IsAllBallsOneColor() const;
  void WinActions();
  // The "LEVEL_LAST_" events, for the catalogue's last level only.
  void SendLastLevelAnalytics(int curLevel, const std::string& analyticsResult);

 private:
  void SetPackInfo();

  ::Liquid* _liquid;
  std::shared_ptr<const Tovik::Pigmora::AllLevels> _allLevels;
  std::unique_ptr<Tovik::Pigmora::StarsControll> _starsControll;
  bool _isWin = false;
  bool _isLose = false;
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  Tovik::Tutorial::ITutorialManager* _tutorialManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IUIManager* _uIManager = nullptr;
  IMenuManager* _menuManager = nullptr;
  IAppStateManager* _appStateManager = nullptr;
  IAnalyticsManager* _analyticsManager = nullptr;
  std::unique_ptr<LevelChanger> _levelChanger;
  // The pending win popup: replaced at each win, disposed by DisposeLevelCheckWin.
  std::unique_ptr<Engine::SubscriptionSet> _disposables;
};

}  // namespace Tovik::Pigmora
