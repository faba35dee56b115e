#pragma once
// Engine types the contracts name. The scene types come from the engine's scene layer; the
// rendering, audio, UI and on-screen-keyboard types are declared here only, so a contract
// never needs their definitions.

namespace Engine {

class SceneObject;
class Transform;
class Sprite;
class Texture;
class AudioClip;
class AudioSource;
enum class TouchScreenKeyboardType : int;
namespace UI {
class CanvasScaler;
}

}  // namespace Engine

namespace Engine::UI {

class CanvasScaler;

}  // namespace Engine::UI
