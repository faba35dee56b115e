#pragma once
// The engine objects of one run, made in the order they depend on each other and ended in
// reverse: the runtime, the physics world, the audio system, the scene manager, the UI
// system and the tween runner; every engine component type registered for templates.
// The host makes one per run; tests that play the real game headless make one too, so they
// run with exactly the modules the game has (rendering stays the host's: it needs SDL).

#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

// Registers every engine component type by name (render, UI, physics, audio). Repeating it
// is harmless.
void RegisterEngineComponents();

struct EngineModules {
  explicit EngineModules(AudioMode audioMode = AudioMode::Silent, unsigned seed = 1);
  EngineModules(const EngineModules&) = delete;
  EngineModules& operator=(const EngineModules&) = delete;

  Runtime runtime;
  PhysicsWorld physics{runtime};
  AudioSystem audio;
  SceneManager scenes{runtime};
  UI::UiSystem ui{runtime};
  TweenRunner tweens{runtime};
};

}  // namespace Engine
