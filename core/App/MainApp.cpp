/*
 * Keeps one entry object alive across scene loads and drives the services through it. Awake claims
 * the static instance, Start runs the initialisation passes and the first state change, and
 * OnDestroy disposes the services. Start and OnDestroy compare themselves with the instance, so a
 * duplicate leaves the services alone.
 */
#include "core/App/MainApp.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IAppStateManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Tovik::Pigmora {

MainApp* MainApp::_instance = nullptr;

void MainApp::Awake() {
  auto& clock = Engine::Runtime::Current().GetClock();
  clock.SetTargetFrameRate(60);
  clock.SetNeverSleep(true);
  if (_instance) {
    Engine::SceneObject::Destroy(&Object());
    return;
  }
  _instance = this;
  Engine::SceneObject::DontDestroyOnLoad(&Object());
}

void MainApp::Start() {
  if (_instance != this) return;
  GameClient& client = GameClient::Instance();
  client.InitServices();
  client.AfterInitServices();
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::APP_INIT_LOADING);
  // Subscribed after start-up, so a scene load reported before this point raises no event.
  _sceneLoaded = Engine::SceneManager::Current().SceneLoaded().Add(
      [this](Engine::Scene& scene, Engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void MainApp::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
  if (_instance == this && OnLevelWasLoadedEvent.HasSubscribers())
    OnLevelWasLoadedEvent.Invoke(std::any(scene.BuildIndex()));
}

void MainApp::OnDestroy() {
  _sceneLoaded.Dispose();
  if (_instance != this) return;
  // Services disposing themselves may still reach the entry object: forget it afterwards.
  struct Forget {
    // Done in a destructor, so the instance is cleared even when Dispose throws.
    ~Forget() { _instance = nullptr; }
  } forget;
  GameClient::Instance().Dispose();
}

}  // namespace Tovik::Pigmora
