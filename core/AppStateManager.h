#pragma once
// Switches the application between its states: start-up loading, main menu, level packs and
// game. Each switch hides the popups, picks the page and starts or stops the game.
//
// The new state is stored only once its switch is done, so a switch asked for from inside
// another (the data service entering MAIN_MENU during APP_INIT_LOADING) runs completely and
// the outer switch then stores its own target.

#include <string>

#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class IUIManager;
class IDataManager;
class IPlayerManager;
class ILocalizationManager;
class INotificationManager;
class IGameManager;
class IMenuManager;

class AppStateManager : public IService, public IAppStateManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::AppStateManager"; }

  Enumerators::AppState AppState() const override { return _appState; }
  void SetAppState(Enumerators::AppState value) override { _appState = value; }
  // Throws NotImplementedException for NONE (after clearing the menu service's flag).
  void ChangeAppState(Enumerators::AppState stateTo) override;

 private:
  void EnterMainMenu();

  IUIManager* _uiManager = nullptr;
  IDataManager* _dataManager = nullptr;
  IPlayerManager* _playerManager = nullptr;
  ILocalizationManager* _localizationManager = nullptr;
  INotificationManager* _notificationsManager = nullptr;
  IGameManager* _gameManager = nullptr;
  IMenuManager* _menuManager = nullptr;
  Enumerators::AppState _appState = Enumerators::AppState::NONE;
};

}  // namespace Tovik::Pigmora
