#pragma once
// The game's scenes, for any host: "GamePart" (build index 0), the scene the game starts and
// runs in, holding the entry object; and "Menu" (build index 1), which the scene service can
// load but no flow of the game does.
//
//   Engine::Runtime runtime;
//   Engine::SceneManager scenes(runtime);
//   Tovik::Pigmora::GameScenes::Register(scenes);
//   Tovik::Pigmora::GameScenes::LoadFirst(scenes);
//   ... run frames ...
//   Tovik::Pigmora::GameScenes::Shutdown(scenes);

namespace Engine {
class SceneManager;
}

namespace Tovik::Pigmora::GameScenes {

inline constexpr const char* kGamePart = "GamePart";
inline constexpr const char* kMenu = "Menu";
// The playfield object of "GamePart" (found by the game controller as "LiquidCompressible (3D)").
inline constexpr const char* kPlayfieldTemplate = "Prefabs/LiquidCompressible (3D)";
// Name of the scene object that carries the entry object.
inline constexpr const char* kMainAppObject = "MainApp";
// The screen-space canvas of "GamePart" (an object named "Canvas").
inline constexpr const char* kCanvasTemplate = "Prefabs/UI/Canvas";

// Registers the game's components by name, its automation (clicks on named widgets, the
// dump's "game" member) and its scenes in build order.
void Register(Engine::SceneManager& scenes);
// Loads the first scene; its entry object begins running in the first frame.
void LoadFirst(Engine::SceneManager& scenes);
// Destroys every loaded object, the surviving entry object first, so every service is disposed
// while the scene is still whole; then forgets the service locator. Errors from Dispose
// propagate.
void Shutdown(Engine::SceneManager& scenes);

}  // namespace Tovik::Pigmora::GameScenes
