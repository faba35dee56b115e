#include "engine/host/Host.h"

#include "engine/host/EngineModules.h"

#include <SDL.h>

#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Automation.h"
#include "engine/host/BackgroundPause.h"
#include "engine/host/FrameStatsOverlay.h"
#include "engine/host/Script.h"
#include "engine/host/StateDump.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Storage.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlTextInput.h"
#include "engine/platform/sdk/EventsLog.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_interrupted{false};

// While frames are held (the app in the background) the host wakes this often to look at the
// window's events and at an interrupt.
constexpr int kHeldWaitMs = 100;

constexpr float kReferenceWidth = 1080.f;
constexpr float kReferenceHeight = 1920.f;

void PrintLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Runs the script's commands at their frames.
class ScriptRunner {
 public:
  ScriptRunner(const Script& script, const CustomScriptCommands& custom) : _script(script), _custom(custom) {}

  bool ScreenshotAt(std::int64_t frame) const {
    for (std::size_t i = _next; i < _script.commands.size() && _script.commands[i].frame <= frame; ++i)
      if (_script.commands[i].frame == frame && _script.commands[i].kind == ScriptCommand::Kind::Screenshot)
        return true;
    return false;
  }

  // Input of frame `frame`, queued before it runs.
  bool BeforeFrame(std::int64_t frame, std::string& error) {
    Input& input = Input::Current();
    for (const Pending& p : _pending) {
      if (p.key != KeyCode::None) {
        input.QueueKey(p.key, false);
      } else {
        input.QueuePointer(p.point);
        input.QueueMouseButton(p.button, false);
      }
    }
    _pending.clear();
    // Custom commands still running queue this frame's input first.
    for (std::size_t k = 0; k < _running.size();) {
      if (!RunStep(_running[k], frame, error)) return false;
      if (_running[k].done)
        _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(k));
      else
        ++k;
    }
    for (std::size_t i = _next; i < _script.commands.size() && _script.commands[i].frame <= frame; ++i) {
      const ScriptCommand& c = _script.commands[i];
      if (c.frame != frame) continue;
      switch (c.kind) {
        case ScriptCommand::Kind::Click: {
          const ClickTarget target = Automation::ResolveClick(c.screen, c.field);
          if (!target.found) {
            error = Where(c) + "cannot click " + c.screen + "." + c.field + ": " + target.error;
            return false;
          }
          input.QueuePointer(target.point);
          input.QueueMouseButton(0, true);
          _pending.push_back({KeyCode::None, 0, target.point});
          break;
        }
        case ScriptCommand::Kind::Press:
        case ScriptCommand::Kind::Move:
        case ScriptCommand::Kind::Release: {
          Vector2 p;
          if (!ToScreen(c, p, error)) return false;
          input.QueuePointer(p);
          if (c.kind != ScriptCommand::Kind::Move)
            input.QueueMouseButton(c.button, c.kind == ScriptCommand::Kind::Press);
          break;
        }
        case ScriptCommand::Kind::Key:
          input.QueueKey(c.key, c.action != ScriptCommand::KeyAction::Up);
          if (c.action == ScriptCommand::KeyAction::Tap) _pending.push_back({c.key, 0, {}});
          break;
        case ScriptCommand::Kind::Custom: {
          Running run{&c, frame, {}, false};
          try {
            run.step = _custom.at(c.custom).start(c.value);
          } catch (const std::exception& e) {
            error = Where(c) + e.what();
            return false;
          }
          if (!RunStep(run, frame, error)) return false;
          if (!run.done) _running.push_back(std::move(run));
          break;
        }
        default:
          break;
      }
    }
    return true;
  }

  // Screenshots, dumps and quit of frame `frame`, after it ran.
  bool AfterFrame(std::int64_t frame, Runtime& runtime, RenderSystem* render, bool& quit, std::string& error) {
    for (; _next < _script.commands.size() && _script.commands[_next].frame <= frame; ++_next) {
      const ScriptCommand& c = _script.commands[_next];
      if (c.frame != frame) continue;
      if (c.kind == ScriptCommand::Kind::Screenshot) {
        std::string why;
        MakeParent(c.path);
        if (!render || render->LastRenderedFrame() != frame || !render->SaveScreenshot(c.path, &why)) {
          error = Where(c) + "cannot take the screenshot " + c.path + (why.empty() ? "" : ": " + why);
          ++_next;
          return false;
        }
      } else if (c.kind == ScriptCommand::Kind::Dump) {
        std::string why;
        MakeParent(c.path);
        if (!WriteStateDump(runtime, c.path, &why)) {
          error = Where(c) + why;
          ++_next;
          return false;
        }
      } else if (c.kind == ScriptCommand::Kind::Quit) {
        quit = true;
      }
    }
    return true;
  }

 private:
  struct Pending {
    KeyCode key;  // None: a button release
    int button;
    Vector2 point;
  };

  // A custom command that has started.
  struct Running {
    const ScriptCommand* command;
    std::int64_t startFrame;
    CustomScriptCommand::Step step;
    bool done;
  };

  bool RunStep(Running& run, std::int64_t frame, std::string& error) {
    try {
      run.done = !run.step || !run.step(static_cast<int>(frame - run.startFrame));
    } catch (const std::exception& e) {
      error = Where(*run.command) + e.what();
      return false;
    }
    return true;
  }

  std::string Where(const ScriptCommand& c) const { return _script.file + " line " + std::to_string(c.line) + ": "; }

  static void MakeParent(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
  }

  bool ToScreen(const ScriptCommand& c, Vector2& out, std::string& error) const {
    if (c.space == ScriptCommand::Space::Screen) {
      out = {
          c.point.x * static_cast<float>(Screen::Width()) / kReferenceWidth,
          static_cast<float>(Screen::Height()) - c.point.y * static_cast<float>(Screen::Height()) / kReferenceHeight};
      return true;
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
      error = Where(c) + "no main camera to convert world coordinates";
      return false;
    }
    const Vector3 s = camera->WorldToScreenPoint({c.point.x, c.point.y, 0});
    out = {s.x, s.y};
    return true;
  }

  const Script& _script;
  const CustomScriptCommands& _custom;
  std::size_t _next = 0;
  std::vector<Pending> _pending;
  std::vector<Running> _running;
};

struct SdlSession {
  bool started = false;
  SDL_Window* window = nullptr;
  ~SdlSession() {
    if (window) SDL_DestroyWindow(window);
    if (started) SDL_Quit();
  }
};

std::string NoDisplayLine(const std::string& program, const std::string& why) {
  return program + ": cannot open a display (" + why +
         "); run it with --headless, or under a virtual display: xvfb-run -a " + program;
}

}  // namespace

std::string HostUsage(const std::string& program, const std::vector<ProgramOption>& programOptions) {
  std::string usage =
      "Usage: " + program +
      " [--headless] [--frames N] [--seed N] [--data-dir DIR] [--assets DIR] [--events-log FILE] [--log FILE]"
      " [--language CODE] [--script FILE] [--render] [--verbose] [--frame-stats FILE]"
      " [--frame-stats-from N]";
  for (const ProgramOption& option : programOptions) usage += " [" + option.name + " " + option.valueName + "]";
  return usage;
}

HostParseResult ParseHostOptions(int argc, const char* const* argv, const std::string& program,
                                 const std::vector<ProgramOption>& programOptions) {
  HostParseResult result;
  HostOptions& o = result.options;
  CLI::App app{"Pigmora, a colour puzzle game", program};
  std::int64_t frames = -1;
  std::uint32_t seed = 0;
  app.add_flag("--headless", o.headless, "No window: dummy video and audio drivers, frames back to back");
  auto* framesOpt = app.add_option("--frames", frames, "Stop after N frames");
  auto* seedOpt = app.add_option("--seed", seed, "Seed of the random generator");
  app.add_option("--data-dir", o.dataDir, "Per-app storage folder");
  app.add_option("--assets", o.assetsDir, "Root of the packaged resources");
  app.add_option("--events-log", o.eventsLog, "Analytics events, one JSON line each");
  app.add_option("--log", o.logFile, "Copy of the engine log");
  app.add_option("--language", o.language, "System language code to report (en, de, ...)");
  app.add_option("--script", o.script, "Automation script (JSON lines)");
  app.add_flag("--render", o.render, "Headless: render every frame");
  app.add_flag("--verbose", o.verbose, "Info lines of the log on standard error too");
  app.add_option("--frame-stats", o.frameStats, "At exit: the game thread's CPU time per frame, by part");
  app.add_option("--frame-stats-from", o.frameStatsFrom, "Count --frame-stats from frame N")
      ->check(CLI::NonNegativeNumber);
  std::vector<std::string> programValues(programOptions.size());
  std::vector<CLI::Option*> programOpts;
  for (std::size_t i = 0; i < programOptions.size(); ++i)
    programOpts.push_back(app.add_option(programOptions[i].name, programValues[i], programOptions[i].description));
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.help = true;
    result.message = app.help();
    return result;
  } catch (const CLI::ParseError& e) {
    result.message = program + ": " + e.what() + "\n" + HostUsage(program, programOptions);
    return result;
  }
  if (framesOpt->count() > 0) {
    if (frames < 0) {
      result.message = program + ": --frames: must be 0 or more, not " + std::to_string(frames) + "\n" +
                       HostUsage(program, programOptions);
      return result;
    }
    o.frames = frames;
  }
  if (seedOpt->count() > 0) o.seed = seed;
  for (std::size_t i = 0; i < programOptions.size(); ++i)
    if (programOpts[i]->count() > 0) result.programValues.emplace_back(programOptions[i].name, programValues[i]);
  result.ok = true;
  return result;
}

int RunHost(int argc, char** argv, const GameHooks& hooks) {
  const std::string program = hooks.programName.empty() ? "pigmora" : hooks.programName;
  HostParseResult parsed = ParseHostOptions(argc, argv, program, hooks.programOptions);
  if (parsed.help) {
    std::printf("%s", parsed.message.c_str());
    return kHostOk;
  }
  if (!parsed.ok) {
    PrintLine(parsed.message);
    return kHostUsage;
  }
  for (const auto& [name, value] : parsed.programValues) {
    for (const ProgramOption& option : hooks.programOptions) {
      if (option.name != name || !option.apply) continue;
      if (const std::string error = option.apply(value); !error.empty()) {
        PrintLine(program + ": " + name + ": " + error + "\n" + HostUsage(program, hooks.programOptions));
        return kHostUsage;
      }
    }
  }
  const HostOptions options = parsed.options;
  HostOptions::SetCurrent(options);

  if (!options.assetsDir.empty()) {
    std::error_code ec;
    if (!fs::is_directory(options.assetsDir, ec)) {
      PrintLine(program + ": --assets: no folder " + options.assetsDir + "\n" +
                HostUsage(program, hooks.programOptions));
      return kHostUsage;
    }
    Resources::SetRoot(options.assetsDir);
  }
  Script script;
  if (!options.script.empty()) {
    std::string error;
    if (!Script::Load(options.script, script, error, &hooks.scriptCommands)) {
      PrintLine(program + ": " + error);
      return kHostUsage;
    }
  }
  if (!options.logFile.empty() && !Log::OpenFile(options.logFile)) {
    PrintLine(program + ": --log: cannot write " + options.logFile + "\n" + HostUsage(program, hooks.programOptions));
    return kHostUsage;
  }
  Log::SetInfoOnStderr(options.verbose || hooks.infoOnStderr);
  if (!options.frameStats.empty() && !std::ofstream(options.frameStats, std::ios::binary | std::ios::trunc)) {
    PrintLine(program + ": --frame-stats: cannot write " + options.frameStats + "\n" +
              HostUsage(program, hooks.programOptions));
    return kHostUsage;
  }
  struct LogCloser {
    bool open;
    ~LogCloser() {
      if (open) Log::CloseFile();
      Log::SetInfoOnStderr(true);
    }
  } logCloser{!options.logFile.empty()};

  // SDL.
  SdlSession sdl;
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (options.headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
#if defined(__linux__)
  if (!options.headless && !driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
    PrintLine(NoDisplayLine(program, "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    return kHostFailure;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    PrintLine(options.headless ? program + ": cannot start SDL: " + SDL_GetError()
                               : NoDisplayLine(program, SDL_GetError()));
    return kHostFailure;
  }
  sdl.started = true;
  if (!options.headless) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
      PrintLine(NoDisplayLine(program, "no display server found"));
      return kHostFailure;
    }
    sdl.window = SDL_CreateWindow("Pigmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                  options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl.window) {
      PrintLine(NoDisplayLine(program, SDL_GetError()));
      return kHostFailure;
    }
    SDL_SetWindowMinimumSize(sdl.window, 90, 160);
  }

  Input::Current() = Input();
  AppLifecycle::Current().Reset();
  Automation::Clear();
  Device& device = Device::Current();
  device.Reset();
  device.SetMode(options.headless ? DeviceMode::Headless : DeviceMode::Windowed);
  if (!options.language.empty()) device.SetLanguageOverride(options.language);
  Storage::SetDataDir(options.dataDir);
  g_interrupted = false;
  auto previousInt = std::signal(SIGINT, [](int) { g_interrupted = true; });
  auto previousTerm = std::signal(SIGTERM, [](int) { g_interrupted = true; });
  struct SignalRestore {
    void (*i)(int);
    void (*t)(int);
    ~SignalRestore() {
      std::signal(SIGINT, i);
      std::signal(SIGTERM, t);
    }
  } signalRestore{previousInt, previousTerm};

  int exitCode = kHostOk;
  {
    EngineModules modules(options.headless ? AudioMode::Silent : AudioMode::Device, options.seed.value_or(1u));
    Runtime& runtime = modules.runtime;
    SceneManager& scenes = modules.scenes;
    std::string error;
    std::unique_ptr<RenderSystem> render = options.headless ? RenderSystem::CreateHeadless(&error)
                                                            : RenderSystem::CreateForWindow(sdl.window, false, &error);
    if (!render) {
      PrintLine(program + ": " + error);
      return kHostFailure;
    }
    render->SetRenderEveryFrame(!options.headless || options.render);
    SubscriptionSet hostSubscriptions;
    hostSubscriptions += runtime.Phase(FramePhase::Input).Subscribe([] { Input::Current().Latch(); });

    // Made before the game's setup: the sound is held before any handler of the game hears of it.
    std::unique_ptr<BackgroundPause> backgroundPause;
    if (!options.headless) backgroundPause = std::make_unique<BackgroundPause>(AppLifecycle::Current(), modules.audio);
    HostContext context{runtime, scenes, render.get(), options, sdl.window};
    bool setupDone = false;
    try {
      if (hooks.setup) hooks.setup(context);
      setupDone = true;
    } catch (const std::exception& e) {
      PrintLine(program + ": error during start-up: " + e.what());
      exitCode = kHostFailure;
    }

    ScriptRunner runner(script, hooks.scriptCommands);
    // Frame statistics: for the whole run with --frame-stats, else while F3 shows them.
    std::unique_ptr<FrameStats> frameStats;
    FrameStatsOverlay statsOverlay(*render);
    const auto windowToScreen = [&render](Vector2 p) { return render->WindowToScreen(p); };
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 due = SDL_GetPerformanceCounter();
    while (setupDone) {
      const std::int64_t frame = runtime.GetClock().FrameCount() + 1;
      if (options.frames && frame >= *options.frames) break;
      if (!frameStats && !options.frameStats.empty() && frame >= options.frameStatsFrom)
        frameStats = std::make_unique<FrameStats>();
      if (frameStats) frameStats->BeginFrame();
      bool quit = false;
      if (!options.headless) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
          FeedSdlTextInputEvent(event);
          if (FeedSdlEvent(event, windowToScreen).quit) quit = true;
        }
        if (runtime.GetClock().NeverSleep())
          SDL_DisableScreenSaver();
        else
          SDL_EnableScreenSaver();
      }
      if (quit || g_interrupted) break;
      if (backgroundPause && backgroundPause->Holds()) {
        SDL_WaitEventTimeout(nullptr, kHeldWaitMs);
        due = SDL_GetPerformanceCounter();  // back in sight, pacing starts afresh
        continue;
      }
      if (!runner.BeforeFrame(frame, error)) {
        PrintLine(program + ": " + error);
        exitCode = kHostScriptFailed;
        break;
      }
      if (runner.ScreenshotAt(frame)) render->RequestRender();
      try {
        runtime.RunFrame();
      } catch (const std::exception& e) {
        PrintLine(program + ": error in frame " + std::to_string(frame) + ": " + e.what());
        exitCode = kHostFailure;
        break;
      }
      bool scriptQuit = false;
      if (!runner.AfterFrame(frame, runtime, render.get(), scriptQuit, error)) {
        PrintLine(program + ": " + error);
        exitCode = kHostScriptFailed;
        break;
      }
      if (Input::Current().GetKeyDown(KeyCode::F3)) {
        statsOverlay.SetVisible(!statsOverlay.Visible());
        if (statsOverlay.Visible() && !frameStats) frameStats = std::make_unique<FrameStats>();
        if (!statsOverlay.Visible() && options.frameStats.empty()) frameStats.reset();
      }
      if (!options.headless) {
        FramePartScope present(FramePart::Present);
        render->Present();
      }
      if (frameStats) {
        frameStats->EndFrame();
        statsOverlay.Update(*frameStats);
      }
      if (!options.headless) {
        const int fps = runtime.GetClock().TargetFrameRate() > 0 ? runtime.GetClock().TargetFrameRate() : 60;
        const Uint64 period = frequency / static_cast<Uint64>(fps);
        due += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < due)
          SDL_Delay(static_cast<Uint32>((due - now) * 1000 / frequency));
        else if (now - due > period * 4)
          due = now;  // far behind (a stall): do not race to catch up
      }
      if (scriptQuit || runtime.QuitRequested() || g_interrupted) break;
      if (!EventsLog::Current().Failure().empty()) break;
    }

    if (!options.frameStats.empty()) {
      std::string why;
      if (!frameStats) frameStats = std::make_unique<FrameStats>();  // no frame counted: an empty table
      if (!frameStats->WriteReport(options.frameStats, &why)) {
        PrintLine(program + ": --frame-stats: " + why);
        if (exitCode == kHostOk) exitCode = kHostFailure;
      }
    }
    try {
      if (hooks.teardown) hooks.teardown(context);
    } catch (const std::exception& e) {
      PrintLine(program + ": error during shutdown: " + e.what());
      if (exitCode == kHostOk) exitCode = kHostFailure;
    }
    if (const std::string& failure = EventsLog::Current().Failure(); !failure.empty()) {
      PrintLine(program + ": " + failure);
      if (exitCode == kHostOk) exitCode = kHostFailure;
    }
    backgroundPause.reset();
    Automation::Clear();
    hostSubscriptions.Dispose();
  }
  return exitCode;
}

}  // namespace Engine
