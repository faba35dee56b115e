#pragma once
// The game's own automation script commands, apart from the script (engine/host/Script.h) so
// that the host's options can name them without the whole JSON library.

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// A command the game adds to the script under its own key: {"frame":F,"<name>":value}. The
// engine knows nothing of what it does; the game hands the host its commands (GameHooks).
struct CustomScriptCommand {
  // One frame of a running command: called before frame F + `framesSinceStart` runs, it
  // queues that frame's input into Engine::Input; true while it has more frames to run.
  // Throwing std::exception fails the script (exit 3) with the line named.
  using Step = std::function<bool(int framesSinceStart)>;

  // Checks the value when the script is read; a non-empty answer is the problem (exit 2).
  std::function<std::string(const nlohmann::json& value)> check;
  // Called before frame F: the steps of this run of the command.
  std::function<Step(const nlohmann::json& value)> start;
};
using CustomScriptCommands = std::map<std::string, CustomScriptCommand>;

}  // namespace Engine
