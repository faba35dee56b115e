#pragma once
// The entry object of the app: a component on an object of the first scene. The first one
// created survives scene loads and, when it begins running, builds the service locator, runs
// the two initialisation passes and switches the app to its loading state. Later ones destroy
// their own object. Destroying the surviving one disposes every service.

#include <any>
#include <functional>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Tovik::Pigmora {

class MainApp : public Engine::Component {
 public:
  // Takes the loaded scene's build index, a boxed int.
  using MainAppDelegate = std::function<void(std::any)>;

  // The one surviving entry object; null until the first is created (and once it is destroyed).
  static MainApp* Instance() { return _instance; }

  // Raised for every scene loaded after start-up, with the scene's build index.
  Engine::Event<std::any> OnLevelWasLoadedEvent;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);

  static MainApp* _instance;
  Engine::Subscription _sceneLoaded;
};

}  // namespace Tovik::Pigmora
