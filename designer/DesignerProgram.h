#pragma once
// The designer program (pigmora-designer): one scene, "Designer", made from the editing
// scene's template "Prefabs/Designer/DesignerScene", opening a level of the catalogue.

#include <string>

namespace Engine {
class SceneManager;
}

namespace Tovik::Designer::DesignerProgram {

inline constexpr const char* kScene = "Designer";
inline constexpr const char* kSceneTemplate = "Prefabs/Designer/DesignerScene";

// Reads the value of --level: a level number, 0 or more. Returns an error text, or "".
std::string ParseLevelOption(const std::string& value, int& level);

// Registers the components and the scene, which opens `levelToOpen`; loading it throws a
// clear error when the catalogue has no such level or the template is missing or broken.
void Register(Engine::SceneManager& scenes, int levelToOpen);
void LoadFirst(Engine::SceneManager& scenes);
// Destroys the scene's objects while the engine still runs, and forgets the automation.
void Shutdown(Engine::SceneManager& scenes);

}  // namespace Tovik::Designer::DesignerProgram
