/*
 * Turns a requested application state into calls on the menu, data, game and UI services. Init
 * fetches those services once, and ChangeAppState then uses them without a null check, so Init has
 * to come first. A switch clears the menu flag, does the work of its target state and stores the
 * new state at the end.
 */
#include "core/AppStateManager.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IUIManager.h"
#include "core/NotImplementedException.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "ui/Levels/UILevelControll.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Popups/LoadingPopup.h"

namespace Tovik::Pigmora {

void AppStateManager::Init() {
  _uiManager = GameClient::Get<IUIManager>();
  _dataManager = GameClient::Get<IDataManager>();
  _playerManager = GameClient::Get<IPlayerManager>();
  _localizationManager = GameClient::Get<ILocalizationManager>();
  _notificationsManager = GameClient::Get<INotificationManager>();
  _gameManager = GameClient::Get<IGameManager>();
  _menuManager = GameClient::Get<IMenuManager>();
}

void AppStateManager::ChangeAppState(Enumerators::AppState stateTo) {
  // Asking for the current state does nothing, not even clearing the menu flag.
  if (stateTo == _appState) return;
  // Cleared ahead of the switch so that entering the main menu can set it again. When
  // APP_INIT_LOADING enters MAIN_MENU from inside, the flag is therefore still true after the
  // outer call ends.
  _menuManager->SetIsMenuPageOpen(false);
  switch (stateTo) {
    case Enumerators::AppState::APP_INIT_LOADING:
      // Loading the save file enters MAIN_MENU itself; the loading popup then covers the menu.
      _dataManager->StartLoadCache();
      _uiManager->DrawPopup<LoadingPopup>();
      break;
    case Enumerators::AppState::MAIN_MENU:
      EnterMainMenu();
      break;
    case Enumerators::AppState::GAME:
      _gameManager->StartGame();
      _uiManager->HideAllPopups();
      _uiManager->SetPage<GamePage>(false);
      break;
    case Enumerators::AppState::LEVELS:
      _uiManager->HideAllPopups();
      // The level-pack controller exists once the menu service has started (tests with a
      // partial set of services may have none).
      if (auto* levels = _menuManager->UILevelControll()) levels->SetPackInfo();
      _uiManager->SetPage<LevelPackPage>(false);
      break;
    default:
      throw NotImplementedException("Not Implemented " + Enumerators::ToString(stateTo) + " state!");
  }
  // Not reached when a step throws, so the old state remains and the same switch can be asked for
  // again. At start-up the inner switch stores MAIN_MENU, then the outer one stores
  // APP_INIT_LOADING, so a later request for MAIN_MENU is not dropped as a repeat.
  _appState = stateTo;
}

void AppStateManager::EnterMainMenu() {
  _menuManager->SetIsMenuPageOpen(true);
  _gameManager->StopGame();
  // The game controller exists once the game service has initialised.
  if (GameController* gameController = _gameManager->GameController()) {
    gameController->ResetUI();
    HintController* hints = gameController->HintController();
    hints->SetIsHintShow(false);
    hints->SetIsHintNowShowing(false);
    hints->StopCurrentHint();
  }
  _uiManager->HideAllPopups();
  _uiManager->SetPage<MenuPage>(false);
}

}  // namespace Tovik::Pigmora
