// The game. `pigmora --headless --frames 120` runs 120 frames with no window and exits.

#include <CLI/CLI.hpp>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "engine/host/HostOptions.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kUsage = "Usage: pigmora [--headless] [--frames N]";
std::atomic<bool> g_interrupted{false};

// Runs until the frame budget is spent, a quit request or an interrupt; then every service is
// disposed before the runtime ends.
int Run(Engine::HostOptions options) {
  if (!options.headless) {
    Engine::Log::Info("pigmora: the windowed host is not available yet; running headless");
    options.headless = true;
  }
  Engine::HostOptions::SetCurrent(options);
  Engine::Runtime runtime;
  // Services end before the runtime they subscribed to, even when the run fails.
  struct ForgetLocator {
    ~ForgetLocator() { Tovik::Pigmora::GameClient::ResetInstance(); }
  } forgetLocator;
  Engine::SceneManager scenes(runtime);
  Tovik::Pigmora::GameScenes::Register(scenes);
  Tovik::Pigmora::GameScenes::LoadFirst(scenes);
  for (std::int64_t frame = 0; !options.frames || frame < *options.frames; ++frame) {
    runtime.RunFrame();
    if (runtime.QuitRequested() || g_interrupted) break;
  }
  Tovik::Pigmora::GameScenes::Shutdown(scenes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Pigmora, a colour puzzle game", "pigmora"};
  Engine::HostOptions options;
  std::int64_t frames = 0;
  const CLI::Validator frameCount(
      [](const std::string& text) -> std::string {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 0)
          return "Value " + text + " is not a number of frames (a whole number, 0 or more)";
        return {};
      },
      "");
  app.add_flag("--headless", options.headless, "Run with no window and no audio device");
  CLI::Option* framesOption =
      app.add_option("--frames", frames, "Stop cleanly after N frames (default: run until a quit request)")
          ->type_name("N")
          ->check(frameCount);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "pigmora: " << e.what() << '\n' << kUsage << '\n';
    return 2;
  }
  if (framesOption->count() > 0) options.frames = frames;

  std::signal(SIGINT, [](int) { g_interrupted = true; });
  std::signal(SIGTERM, [](int) { g_interrupted = true; });
  try {
    return Run(options);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("pigmora: ") + e.what());
    return 1;
  }
}
