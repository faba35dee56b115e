#pragma once
// The process: parses the options (HostOptions.h), opens a window or runs headless, runs the
// frames and the automation script, and tears down.
//
//   int main(int argc, char** argv) {
//     Engine::GameHooks hooks;
//     hooks.setup = [](Engine::HostContext& host) { /* register scenes, load the first one,
//         Engine::Automation::SetClickResolver(...), SetDumpProvider(...) */ };
//     hooks.teardown = [](Engine::HostContext& host) { /* the game's shutdown: every Dispose */ };
//     return Engine::RunHost(argc, argv, hooks);
//   }
//
// Windowed (default): a resizable portrait window (540 x 960 points unless set), the logical
// screen letterboxed at 9:16, frames paced to the clock's target frame rate (60) with a fixed
// 1/60 s delta, the mouse and touch as the pointer (left/touch = button 0, right = 1), keys,
// focus and background changes reported through AppLifecycle. While the app is in the
// background or its window hidden or minimised no frames run and the sound is held
// (engine/host/BackgroundPause.h); focus loss alone changes nothing. Closing the window ends the
// run cleanly. With no display: one line naming --headless and xvfb-run, exit 1.
// Headless (--headless): SDL's dummy video and audio drivers, frames back to back, never held.
//
// Before setup the host makes the run's engine objects: the runtime (seeded with --seed N,
// else 1, so runs repeat unless told otherwise), the physics world, the audio system (silent
// headless), the scene manager, the UI system, the tween runner and the render system;
// registers the render, UI, physics and audio components; hands --data-dir to Storage and
// --language to Device. The teardown runs after the last frame, and also when the setup
// threw, while all of these still exist. SIGINT and
// SIGTERM end the run cleanly after the current frame.
//
// A program adds options of its own next to these (GameHooks::programOptions, "--level N" of
// the designer); they show in the usage line and their values reach the program before setup.
//
// Exit codes:
//   0  the run ended (frames done, quit asked, window closed)
//   1  no display, SDL could not start, or the game threw (the error is printed)
//   2  bad command line (unknown option, bad value), or a script line that is malformed or
//      out of frame order (named by its line number); nothing ran
//   3  the script failed while running (unknown screen or field, hidden widget, no camera for
//      world coordinates, a screenshot or dump that cannot be written)

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/HostOptions.h"
#include "engine/host/CustomScriptCommand.h"

namespace Engine {

class Runtime;
class SceneManager;
class RenderSystem;
}  // namespace Engine
struct SDL_Window;
namespace Engine {

struct HostContext {
  Runtime& runtime;
  SceneManager& scenes;
  RenderSystem* render;
  const HostOptions& options;
  SDL_Window* window;  // null headless
};

// An option of the program's own next to the host's ("--level N"). After the command line is
// parsed, `apply` gets the value given (only when the option was given) and returns an error
// text for a bad value, or "" to accept it; an error stops the run with exit code 2.
struct ProgramOption {
  std::string name;       // "--level"
  std::string valueName;  // "N", for the usage line
  std::string description;
  std::function<std::string(const std::string& value)> apply;
};

struct GameHooks {
  std::function<void(HostContext&)> setup;
  std::function<void(HostContext&)> teardown;
  // Program name for messages ("pigmora").
  std::string programName = "pigmora";
  // Script commands of the game's own, by key (engine/host/CustomScriptCommand.h).
  CustomScriptCommands scriptCommands;
  // Options of the program's own, next to the host's.
  std::vector<ProgramOption> programOptions;
  // The log's info lines on standard error without --verbose (a tool whose info lines are
  // its answers, as the designer's "saved" lines).
  bool infoOnStderr = false;
};

enum HostExitCode : int { kHostOk = 0, kHostFailure = 1, kHostUsage = 2, kHostScriptFailed = 3 };

struct HostParseResult {
  bool ok = false;
  bool help = false;  // --help: the text is in `message`, exit 0
  HostOptions options;
  std::string message;
  // Values of the program's own options that were given, in the order of `programOptions`.
  std::vector<std::pair<std::string, std::string>> programValues;
};

// Parses the command line (no side effects).
HostParseResult ParseHostOptions(int argc, const char* const* argv, const std::string& programName = "pigmora",
                                 const std::vector<ProgramOption>& programOptions = {});
// The usage line.
std::string HostUsage(const std::string& programName = "pigmora",
                      const std::vector<ProgramOption>& programOptions = {});

// noexcept: what the game throws ends the run with an error, and in the page the call chain
// from main down to the browser's frame loop must not pass through an exception handler (see
// engine/host/web/BrowserFrames.h).
int RunHost(int argc, char** argv, const GameHooks& hooks) noexcept;

}  // namespace Engine
