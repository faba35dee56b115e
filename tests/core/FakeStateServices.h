/*
 * Commands such as page, popup and game calls become log strings, while most queries give fixed
 * empty answers: null pages, null canvas, no running game. A test can therefore compare the whole
 * course of a state switch with a list of strings. Setters for the canvas, the current page and
 * the cached save data do nothing and leave no entry. The data fake calls back into the state
 * service through GameClient, so that service must be registered before StartLoadCache runs. All
 * the fakes share one log by reference, and it must outlive the calls made on them.
 */
#pragma once
// Recording stand-ins for the services the application-state service drives: the UI manager
// (pages and popups asked for, by class), the data service (whose loading enters MAIN_MENU
// from inside the loading switch, as the real one does), the game service and the menu
// service's page flag. Every call goes into one shared log, in order.

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IMenuManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/IUIManager.h"
#include "ui/Levels/UILevelControll.h"
#include "ui/Pages/GamePage.h"
#include "ui/Pages/LevelPackPage.h"
#include "ui/Pages/MenuPage.h"
#include "ui/Popups/LoadingPopup.h"

namespace Tests {

using StateLog = std::vector<std::string>;

// Compares against each known class because the text of type_info::name() differs between
// compilers. A screen not listed here is logged as "?" rather than failing, so a test that expects
// a new screen needs a line for it here.
inline std::string ScreenClass(std::type_index type) {
  using namespace Tovik::Pigmora;
  if (type == typeid(MenuPage)) return "MenuPage";
  if (type == typeid(GamePage)) return "GamePage";
  if (type == typeid(LevelPackPage)) return "LevelPackPage";
  if (type == typeid(LoadingPopup)) return "LoadingPopup";
  return "?";
}

class RecordingUIManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IUIManager {
 public:
  explicit RecordingUIManager(StateLog& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::RecordingUIManager"; }
  Engine::SceneObject* Canvas() const override { return nullptr; }
  void SetCanvas(Engine::SceneObject*) override {}
  Engine::UI::CanvasScaler* CanvasScaler() const override { return nullptr; }
  void SetCanvasScaler(Engine::UI::CanvasScaler*) override {}
  Tovik::Pigmora::IUIElement* CurrentPage() const override { return nullptr; }
  void SetCurrentPage(Tovik::Pigmora::IUIElement*) override {}
  // Asking for GamePage with hideAll set logs "SetPage GamePage hiding all"; without it the suffix
  // is left out.
  void SetPage(std::type_index page, bool hideAll) override {
    _log.push_back("SetPage " + ScreenClass(page) + (hideAll ? " hiding all" : ""));
  }
  // Only the presence of a message is recorded, not its content. LoadingPopup with a message and
  // main priority gives "DrawPopup LoadingPopup with data in front".
  void DrawPopup(std::type_index popup, std::any message, bool setMainPriority) override {
    _log.push_back("DrawPopup " + ScreenClass(popup) + (message.has_value() ? " with data" : "") +
                   (setMainPriority ? " in front" : ""));
  }
  void HidePopup(std::type_index popup) override { _log.push_back("HidePopup " + ScreenClass(popup)); }
  // Null even for a popup that was just drawn, since DrawPopup creates nothing. The same holds for
  // GetPage after SetPage.
  Tovik::Pigmora::IUIPopup* GetPopup(std::type_index) override { return nullptr; }
  Tovik::Pigmora::IUIElement* GetPage(std::type_index) override { return nullptr; }
  void HideAllPages() override { _log.push_back("HideAllPages"); }
  void HideAllPopups() override { _log.push_back("HideAllPopups"); }

 private:
  StateLog& _log;
};

// Loading the save file ends by entering the main menu, from inside the loading switch.
class ReentrantDataManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IDataManager {
 public:
  explicit ReentrantDataManager(StateLog& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::ReentrantDataManager"; }
  Tovik::Pigmora::UserLocalData* CachedUserLocalData() const override { return nullptr; }
  void SetCachedUserLocalData(std::shared_ptr<Tovik::Pigmora::UserLocalData>) override {}
  // The nested switch runs synchronously, so whatever it logs lands between "StartLoadCache" and
  // "StartLoadCache done". A state service that put the inner switch off until later would log
  // those entries after "done", and a test can tell the two apart by position.
  void StartLoadCache() override {
    _log.push_back("StartLoadCache");
    // Looked up at the moment of the call, so this fake can be constructed and registered before
    // the state service exists.
    Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IAppStateManager>()->ChangeAppState(
        Tovik::Pigmora::Enumerators::AppState::MAIN_MENU);
    _log.push_back("StartLoadCache done");
  }
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture>) override { return nullptr; }

 private:
  StateLog& _log;
};

class RecordingGameManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IGameManager {
 public:
  explicit RecordingGameManager(StateLog& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::RecordingGameManager"; }
  // Stays false even after StartGame or SetIsGameRunning(true); code that depends on a running
  // game takes its idle branch with this fake.
  bool IsGameRunning() const override { return false; }
  void SetIsGameRunning(bool) override {}
  Tovik::Pigmora::GameController* GameController() const override { return nullptr; }
  void StartGame() override { _log.push_back("StartGame"); }
  void StopGame() override { _log.push_back("StopGame"); }
  void RestartGame() override { _log.push_back("RestartGame"); }
  void DisposeLevelWinCheck() override {}

 private:
  StateLog& _log;
};

class RecordingMenuManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IMenuManager {
 public:
  explicit RecordingMenuManager(StateLog& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tests::RecordingMenuManager"; }
  // A real level-pack controller without tiles (made on first use, once the locator exists).
  Tovik::Pigmora::UILevelControll* UILevelControll() const override {
    // Later calls return the same controller. This fake keeps ownership, so the pointer is valid
    // only while the fake lives.
    if (!_packs) _packs = std::make_unique<Tovik::Pigmora::UILevelControll>();
    return _packs.get();
  }
  Tovik::Pigmora::ShopeController* ShopeController() const override { return nullptr; }
  bool IsMenuPageOpen() const override { return _open; }
  void SetIsMenuPageOpen(bool value) override {
    // Logged even when the flag already has this value, so a repeated set shows up as a second
    // entry.
    _log.push_back(value ? "IsMenuPageOpen = true" : "IsMenuPageOpen = false");
    _open = value;
  }

 private:
  StateLog& _log;
  bool _open = false;
  // Mutable because the const getter fills it on its first call.
  mutable std::unique_ptr<Tovik::Pigmora::UILevelControll> _packs;
};

}  // namespace Tests
