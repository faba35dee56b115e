/*
 * Wires the game into a scene host and takes it down again. Registration names the components and
 * gives the first scene its builder, which places the playfield, then the canvas, then the MainApp
 * object whose Start brings up the services. Shutdown destroys MainApp ahead of the other roots,
 * because its OnDestroy disposes those services.
 */
#include "core/App/GameScenes.h"

#include <vector>

#include "backend/NetChecker.h"
#include "core/App/GameAutomation.h"
#include "core/App/GameClient.h"
#include "core/App/MainApp.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "playfield/PlayfieldComponents.h"
#include "ui/UiComponents.h"

namespace Tovik::Pigmora::GameScenes {

void Register(Engine::SceneManager& scenes) {
  Engine::ComponentRegistry::Instance().Register<MainApp>("MainApp");
  RegisterPlayfieldComponents();
  Engine::ComponentRegistry::Instance().Register<NetChecker>("NetChecker");
  UiComponents::Register();
  GameAutomation::Install();
  // Registration order gives the build index: this scene is 0 and Menu is 1.
  scenes.RegisterScene(kGamePart, [](Engine::Scene&) {
    // The playfield and the screen-space canvas (every page and popup is placed under it)
    // exist before the entry object starts the services that look them up.
    auto playfield = Engine::Resources::LoadTemplate(kPlayfieldTemplate);
    if (!playfield)
      throw Engine::AssetError(std::string(kPlayfieldTemplate) + ".json", "the playfield template does not exist");
    playfield->Instantiate();
    auto canvas = Engine::Resources::LoadTemplate(kCanvasTemplate);
    if (!canvas) throw Engine::AssetError(kCanvasTemplate, "no such template among the resources");
    canvas->Instantiate();
    Engine::SceneObject::Create(kMainAppObject)->AddComponent<MainApp>();
  });
  scenes.RegisterScene(kMenu, nullptr);
}

void LoadFirst(Engine::SceneManager& scenes) { scenes.LoadScene(kGamePart); }

void Shutdown(Engine::SceneManager& scenes) {
  // The roots are gathered as handles before anything is destroyed, since destroying one object
  // can take others with it. MainApp may be listed twice; its second handle then yields null and
  // is skipped.
  std::vector<Engine::ObjectHandle> roots;
  if (MainApp* app = MainApp::Instance()) roots.emplace_back(&app->Object());
  scenes.ForEachRoot([&](Engine::SceneObject& root) { roots.emplace_back(&root); });
  for (auto& root : roots)
    if (Engine::SceneObject* object = root.Get()) Engine::SceneObject::DestroyImmediate(object);
  // This comes last because MainApp's OnDestroy still calls GameClient::Instance().
  GameClient::ResetInstance();
}

}  // namespace Tovik::Pigmora::GameScenes
