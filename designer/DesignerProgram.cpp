/*
 * Sets up, opens and closes the designer's single scene. Register only stores a builder; the level
 * check, the template and the automation come when LoadFirst loads the scene, so errors about them
 * surface there. Shutdown undoes this in reverse.
 */
#include "designer/DesignerProgram.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "designer/DesignerAutomation.h"
#include "designer/DesignerComponents.h"
#include "designer/DesignerScene.h"
#include "engine/host/Automation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/Levels/AllLevels.h"
#include "playfield/PlayfieldComponents.h"

namespace Tovik::Designer::DesignerProgram {

std::string ParseLevelOption(const std::string& value, int& level) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
  // Parsing must use up the whole text, so "12a" is refused, as are "+3" and a number too large
  // for int.
  if (error != std::errc() || end != value.data() + value.size() || value.empty())
    return "must be a level number, not '" + value + "'";
  if (parsed < 0) return "must be 0 or more, not " + value;
  // Written on success only; after an error the caller's value is unchanged.
  level = parsed;
  return {};
}

void Register(Engine::SceneManager& scenes, int levelToOpen) {
  RegisterPlayfieldComponents();
  RegisterDesignerComponents();
  // The level number is captured by value because the builder runs after Register has returned.
  scenes.RegisterScene(kScene, [levelToOpen](Engine::Scene&) {
    const auto catalogue = Tovik::Pigmora::AllLevels::Load();
    if (!catalogue->Find(levelToOpen))
      throw std::runtime_error("the level catalogue has no level " + std::to_string(levelToOpen) +
                               " (its levels are 0 to " + std::to_string(catalogue->LastLevelNumber()) + ")");
    auto scene = Engine::Resources::LoadTemplate(kSceneTemplate);
    if (!scene)
      throw Engine::AssetError(std::string(kSceneTemplate) + ".json", "the editing scene's template does not exist");
    Engine::SceneObject* root = scene->Instantiate();
    auto* designer = root->GetComponent<DesignerScene>();
    if (!designer)
      throw Engine::AssetError(std::string(kSceneTemplate) + ".json", "the root object has no DesignerScene");
    // Must be set before the scene's Start, which opens this level.
    designer->levelToOpen = levelToOpen;
    DesignerAutomation::Install(*designer);
  });
}

void LoadFirst(Engine::SceneManager& scenes) { scenes.LoadScene(kScene); }

void Shutdown(Engine::SceneManager& scenes) {
  // Comes first because the registered callbacks refer to the scene about to be destroyed.
  Engine::Automation::Clear();
  std::vector<Engine::ObjectHandle> roots;
  // Handles are gathered before anything is destroyed, so the walk does not run over a changing
  // list; a root that has gone meanwhile gives null and is skipped.
  scenes.ForEachRoot([&](Engine::SceneObject& root) { roots.emplace_back(&root); });
  for (auto& root : roots)
    if (Engine::SceneObject* object = root.Get()) Engine::SceneObject::DestroyImmediate(object);
}

}  // namespace Tovik::Designer::DesignerProgram
