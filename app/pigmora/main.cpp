// The game. `pigmora --headless --frames 120` runs 120 frames with no window and exits.

#include <CLI/CLI.hpp>
#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "core/App/GameScenes.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* kUsage = "Usage: pigmora [--headless] [--frames N]";
std::atomic<bool> g_interrupted{false};

int Run(bool headless, std::int64_t frames) {
  if (!headless) Engine::Log::Info("pigmora: the windowed host is not available yet; running headless");
  Engine::Runtime runtime;
  Engine::SceneManager scenes(runtime);
  Tovik::Pigmora::GameScenes::Register(scenes);
  Tovik::Pigmora::GameScenes::LoadFirst(scenes);
  for (std::int64_t frame = 0; frames == 0 || frame < frames; ++frame) {
    runtime.RunFrame();
    if (runtime.QuitRequested() || g_interrupted) break;
  }
  Tovik::Pigmora::GameScenes::Shutdown(scenes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Pigmora, a colour puzzle game", "pigmora"};
  bool headless = false;
  std::int64_t frames = 0;
  app.add_flag("--headless", headless, "Run with no window and no audio device");
  const CLI::Validator frameCount(
      [](const std::string& text) -> std::string {
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{} || end != text.data() + text.size() || value < 0)
          return "Value " + text + " is not a number of frames (a whole number, 0 or more)";
        return {};
      },
      "");
  app.add_option("--frames", frames, "Frames to run, then quit (0: until a quit request)")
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

  std::signal(SIGINT, [](int) { g_interrupted = true; });
  std::signal(SIGTERM, [](int) { g_interrupted = true; });
  try {
    return Run(headless, frames);
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("pigmora: ") + e.what());
    return 1;
  }
}
