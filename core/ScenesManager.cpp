/*
 * Keeps the name and load state of the active scene and switches to the menu scene. ChangeScene
 * marks loading as started, then loads through a routine or directly; the handler for the app's
 * level-loaded event records the new name and resets flags and progress. Init calls that handler
 * itself, AfterInit subscribes it and Dispose unsubscribes it.
 */
#include "core/ScenesManager.h"

#include <cmath>
#include <memory>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/App/MainApp.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/Scene.h"

namespace Tovik::Pigmora {

std::string ScenesManager::_currentSceneName;

void ScenesManager::Init() {
  _appStateManager = GameClient::Get<IAppStateManager>();
  // Must be set before the handler runs below, since it hides all pages when the game scene is
  // active.
  _uiManager = GameClient::Get<IUIManager>();
  // The scene the app started in is never reported by the entry object.
  OnLevelWasLoadedHandler({});
}

void ScenesManager::AfterInit() {
  if (MainApp* app = MainApp::Instance())
    _levelWasLoaded = app->OnLevelWasLoadedEvent.Add([this](std::any param) { OnLevelWasLoadedHandler(param); });
}

void ScenesManager::Dispose() { _levelWasLoaded.Dispose(); }

void ScenesManager::OnLevelWasLoadedHandler(std::any) {
  _currentSceneName = Engine::SceneManager::Current().ActiveScene().Name();
  _isLoadingStarted = false;
  _isLoadedScene = true;
  _sceneLoadingProgress = 0;
  if (_currentSceneName == GameScenes::kGamePart) _uiManager->HideAllPages();
}

void ScenesManager::ChangeScene(Enumerators::SceneType sceneType) {
  _isLoadedScene = false;
  _isLoadingStarted = true;
  switch (sceneType) {
    case Enumerators::SceneType::MAIN_MENU:
      if (_isLoadingScenesAsync)
        MainApp::Instance()->StartRoutine(LoadLevelAsync(GameScenes::kMenu));
      else
        Engine::SceneManager::Current().LoadScene(GameScenes::kMenu);
      break;
    default:
      _isLoadingStarted = false;
      break;
  }
}

// The name is taken by value because the routine keeps running after the caller's argument is
// gone.
Engine::Routine ScenesManager::LoadLevelAsync(std::string levelName) {
  std::shared_ptr<Engine::SceneLoadOperation> load = Engine::SceneManager::Current().LoadSceneAsync(levelName);
  while (!load->IsDone()) {
    // Progress 0.456 gives 45.6, stored as 46.
    _sceneLoadingProgress = static_cast<int>(std::lround(load->Progress() * 100.f));
    co_await Engine::NextFrame{};
  }
}

}  // namespace Tovik::Pigmora
