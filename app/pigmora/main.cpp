// The game. `pigmora` opens the game's window; `pigmora --headless --frames 120` runs 120
// frames with no window and exits. Every option, the automation script and the exit codes
// are the engine host's (engine/host/Host.h, engine/host/HostOptions.h); the script also takes
// the game's {"frame":F,"hintSwipe":true} (game/Automation/HintSwipeCommand.h).

#include "backend/BackendSettings.h"
#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "engine/host/Host.h"
#include "game/Automation/HintSwipeCommand.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
  Engine::GameHooks hooks;
  hooks.programName = "pigmora";
  hooks.scriptCommands[Tovik::Pigmora::HintSwipeCommand::kName] = Tovik::Pigmora::HintSwipeCommand::Definition();
  // In the browser the command line is the page address's, which anyone may link to: there the
  // game server can only be moved to this computer (a test's or a developer's server).
#ifdef __EMSCRIPTEN__
  constexpr bool kLoopbackServerOnly = true;
#else
  constexpr bool kLoopbackServerOnly = false;
#endif
  hooks.programOptions.push_back({"--server-root", "URL",
                                  "The game server's root (ending with /) in place of the packaged one",
                                  [](const std::string& value) {
                                    return Tovik::Pigmora::BackendSettings::UseServerRoot(value, kLoopbackServerOnly);
                                  }});
  hooks.setup = [](Engine::HostContext& host) {
    Tovik::Pigmora::GameScenes::Register(host.scenes);
    Tovik::Pigmora::GameScenes::LoadFirst(host.scenes);
  };
  // Every service is disposed before the runtime ends, also after a failed start; then the
  // locator is forgotten so nothing outlives the runtime it subscribed to.
  hooks.teardown = [](Engine::HostContext& host) {
    Tovik::Pigmora::GameScenes::Shutdown(host.scenes);
    Tovik::Pigmora::GameClient::ResetInstance();
  };
  return Engine::RunHost(argc, argv, hooks);
}
