/*
 * Registers the engine's component types and builds the modules of one run.
 */
#include "engine/host/EngineModules.h"

#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void RegisterEngineComponents() {
  RegisterRenderComponents();
  UI::RegisterUiComponents();
  RegisterPhysicsComponents();
  RegisterAudio();
}

namespace {
// Returns the runtime so that seeding fits into audio's initialiser: before audio, scenes, ui and
// tweens are built, though after physics.
Runtime& Seeded(Runtime& runtime, unsigned seed) {
  runtime.GetRandom().Seed(seed);
  return runtime;
}
}  // namespace

EngineModules::EngineModules(AudioMode audioMode, unsigned seed) : audio(Seeded(runtime, seed), audioMode) {
  RegisterEngineComponents();
}

}  // namespace Engine
