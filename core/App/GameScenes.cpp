#include "core/App/GameScenes.h"

#include <vector>

#include "backend/NetChecker.h"
#include "core/App/GameClient.h"
#include "core/App/MainApp.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "services/Localization/LocalizedText.h"
#include "engine/scene/SceneObject.h"

namespace Tovik::Pigmora::GameScenes {

void Register(Engine::SceneManager& scenes) {
  Engine::ComponentRegistry::Instance().Register<MainApp>("MainApp");
  Engine::ComponentRegistry::Instance().Register<NetChecker>("NetChecker");
  Engine::ComponentRegistry::Instance().Register<LocalizedText>("LocalizedText");
  scenes.RegisterScene(kGamePart,
                       [](Engine::Scene&) { Engine::SceneObject::Create(kMainAppObject)->AddComponent<MainApp>(); });
  scenes.RegisterScene(kMenu, nullptr);
}

void LoadFirst(Engine::SceneManager& scenes) { scenes.LoadScene(kGamePart); }

void Shutdown(Engine::SceneManager& scenes) {
  std::vector<Engine::ObjectHandle> roots;
  if (MainApp* app = MainApp::Instance()) roots.emplace_back(&app->Object());
  scenes.ForEachRoot([&](Engine::SceneObject& root) { roots.emplace_back(&root); });
  for (auto& root : roots)
    if (Engine::SceneObject* object = root.Get()) Engine::SceneObject::DestroyImmediate(object);
  GameClient::ResetInstance();
}

}  // namespace Tovik::Pigmora::GameScenes
