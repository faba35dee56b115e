/*
 * Carries a level from loading to its result through two flags: SetAndLoadLevel clears them,
 * CheckLevelComplete sets them, and WinActions follows a win from a delayed timer. Init has to
 * come first, because it fetches the services and builds the catalogue, level changer and star
 * rating that the rest relies on. SetNextLevel loads nothing: it stores its choice in the local
 * player, where a later SetAndLoadLevel(-1) finds it. The pending timer belongs to _disposables,
 * which is how DisposeLevelCheckWin reaches it.
 */
#include "game/LevelController.h"

#include <any>

#include "core/App/GameClient.h"
#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ITutorialManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "game/Levels/AllLevels.h"
#include "game/Levels/LevelChanger.h"
#include "game/Stars/StarsControll.h"
#include "player/Player.h"
#include "playfield/Drop.h"
#include "playfield/Liquid.h"
#include "services/GameAnalytics.h"
#include "ui/Levels/UILevelControll.h"
#include "ui/Popups/GameOverPopup.h"
#include "ui/Popups/WinPopup.h"

namespace Tovik::Pigmora {

using Enumerators::TutorialType;

LevelController::LevelController(::Liquid* liquid) : _liquid(liquid) {}
// Defined here, where LevelChanger and StarsControll are complete types: the header only
// forward-declares them, and unique_ptr needs the full type to delete.
LevelController::~LevelController() = default;

void LevelController::Init() {
  // Made up front so that DisposeLevelCheckWin has a set to dispose even before the first win.
  _disposables = std::make_unique<Engine::SubscriptionSet>();
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _uIManager = GameClient::Get<IUIManager>();
  _appStateManager = GameClient::Get<IAppStateManager>();
  _analyticsManager = GameClient::Get<IAnalyticsManager>();
  _menuManager = GameClient::Get<IMenuManager>();
  _tutorialManager = GameClient::Get<Tutorial::ITutorialManager>();
  // The level changer and the star rating both take this catalogue, so it is loaded before them
  // and a missing one ends Init at once.
  _allLevels = _loadObjectsManager->GetObjectByPath<Tovik::Pigmora::AllLevels>(kAllLevelsPath);
  if (!_allLevels)
    throw Engine::AssetError(std::string(kAllLevelsPath) + ".json", "the level catalogue does not exist");
  _levelChanger = std::make_unique<LevelChanger>(_allLevels, _liquid);
  _levelChanger->Init();
  _starsControll = std::make_unique<Tovik::Pigmora::StarsControll>(_allLevels);
}

void LevelController::AfterInit() { _starsControll->AfterInit(); }

void LevelController::Update() { _starsControll->Update(); }

void LevelController::SetAndLoadLevel(int level) {
  Player& player = *_playerManager->LocalPlayer();
  // Resolved first, so the events, the level changer and the star rating get a real number instead
  // of -1.
  if (level == -1) level = player.CurrentLevel();
  GameAnalytics::ThrowLevelStart(*_analyticsManager, level);
  SendLastLevelAnalytics(level, GameAnalytics::kLastStart);
  if (!player.IsTutorialBaseFinished()) _tutorialManager->PlayTutorial(TutorialType::BASE);
  LoadNeededLevel(level);
  _starsControll->InitForEachGame(level);
  // CheckLevelComplete skips a result whose flag is already set; clearing both lets the new
  // attempt be decided.
  _isWin = false;
  _isLose = false;
}

void LevelController::LoadNeededLevel(int currentLevel) { _levelChanger->ChangeLevel(currentLevel); }

void LevelController::SetNextLevel() {
  Player& player = *_playerManager->LocalPlayer();
  const int levelCount = static_cast<int>(_allLevels->AllLevelsInfos().size());
  int a = player.LastLevel();
  if (player.CurrentLevel() >= 1 && player.CurrentLevel() == a) {
    // The frontier is being played. Past the last level there is no level to compare packs
    // with: that counts as the same pack, so the player stays on the last level until it is
    // won instead of starting the replay of finished levels.
    const bool nextExists = a + 1 <= levelCount - 1;
    // With 20 levels, current and last both 9 and level 10 in another pack, a becomes 10; if 10 is
    // in the same pack, a stays 9 and so does the player.
    if (nextExists && !player.IsNextLevelIsInSamePack(player.CurrentLevel(), a + 1)) a = a + 1;
    SetPackInfo();
  }
  if (a <= levelCount - 1) {
    if (player.IsNextLevelIsInSamePack(player.CurrentLevel(), a)) {
      player.SetCurrentLevel(a);
    } else {
      // The refresh comes before IsLevelOpen, so a pack that has just opened counts; if level a is
      // still closed, the current level is kept.
      SetPackInfo();
      player.SetCurrentLevel(player.IsLevelOpen(a) ? a : player.CurrentLevel());
    }
    return;
  }
  // Every level has been won: replay them from 0 upward, one per next-level action.
  player.SetCurrentLevel(player.LevelWhenFinishedAll());
  // The stored number is the next replay: with 20 levels, when 19 is chosen now, 20 wraps and 0 is
  // stored for the next call.
  int next = player.LevelWhenFinishedAll() + 1;
  if (next >= levelCount) next = 0;
  player.SetLevelWhenFinishedAll(next);
  Engine::Log::Info("Last level " + std::to_string(player.CurrentLevel()));
}

void LevelController::CheckLevelComplete(int currentStep) {
  Player& player = *_playerManager->LocalPlayer();
  // A winning last move is no loss: with 0 moves left and all drops matching, this test fails and
  // the win below is taken.
  if (currentStep == 0 && !IsAllBallsOneColor() && !_isLose) {
    if (player.IsTutorialExtraMovesFinished()) {
      _isLose = true;
      _uIManager->DrawPopup<GameOverPopup>();
    } else {
      // The first loss teaches extra moves instead; the level stays open.
      _tutorialManager->PlayTutorial(TutorialType::EXTRA_MOVES);
    }
    const int c = player.CurrentLevel();
    GameAnalytics::ThrowLevelFailed(*_analyticsManager, c);
    SendLastLevelAnalytics(c, GameAnalytics::kLastFailed);
    return;
  }
  if (IsAllBallsOneColor() && !_isWin) {
    _isWin = true;
    // A fresh set for each win keeps the new timer out of one that DisposeLevelCheckWin has
    // already disposed.
    _disposables->Clear();
    _disposables = std::make_unique<Engine::SubscriptionSet>();
    *_disposables += Engine::Frames::Timer(TIME_BEFORE_SHOW_WIN_POPUP, [this] { WinActions(); });
  }
}

void LevelController::DisposeLevelCheckWin() { _disposables->Dispose(); }

bool LevelController::IsAllBallsOneColor() const {
  // Being uniform is not enough: a field all in one colour still fails when that colour is not
  // LastUsedColor.
  for (const Drop* drop : _liquid->Drops())
    if (drop->colour != _liquid->LastUsedColor()) return false;
  return true;
}

void LevelController::WinActions() {
  Player& player = *_playerManager->LocalPlayer();
  // Level, stars and moves left are read when the delay ends, not when the win was found, so the
  // current level must not change in between.
  const int c = player.CurrentLevel();
  const int s = _starsControll->StarsCountForCurrenLevel();
  const int movesLeft = _gameManager->GameController()->CurrentMoveController()->CurrentStep();
  GameAnalytics::ThrowLevelComplete(*_analyticsManager, c, s, movesLeft);
  SendLastLevelAnalytics(c, GameAnalytics::kLastCompleted);
  _tutorialManager->StopTutotial(TutorialType::BASE);
  _uIManager->DrawPopup<WinPopup>(std::any(WinPopup::WinPopupInfo{s, c}), true);
}

void LevelController::SendLastLevelAnalytics(int curLevel, const std::string& analyticsResult) {
  if (curLevel == _allLevels->LastLevelNumber())
    GameAnalytics::ThrowLastLevel(*_analyticsManager, curLevel, analyticsResult);
}

// Refreshes which level packs are open, so that a pack the last win opened has its first level open.
void LevelController::SetPackInfo() {
  if (auto* levels = _menuManager->UILevelControll()) levels->SetPackInfo();
}

}  // namespace Tovik::Pigmora
