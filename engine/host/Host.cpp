/*
 * Runs the whole program from command line to exit code. RunHost parses the options, starts SDL,
 * builds the engine objects and calls the game's setup, then hands over to FrameLoop, whose Tick
 * decides how many steps are due and whose Step runs one frame. Within a step ScriptRunner queues
 * the scripted input first, the runtime runs the frame, and ScriptRunner then takes the
 * screenshots and dumps that need its result. A signal, a quit request, a script error or a failed
 * events log makes Tick return false. The finish function in RunHost then writes the report, runs
 * the teardown and settles the exit code.
 */
#include "engine/host/Host.h"

#include "engine/host/EngineModules.h"
#include "engine/host/FramePacer.h"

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
#ifdef __EMSCRIPTEN__
#include "engine/host/web/BrowserFrames.h"
#endif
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

// Set by the signal handlers and polled by the frame loop. RunHost clears it before installing the
// handlers, so an interrupt that ended one run does not end the next one in the same process.
std::atomic<bool> g_interrupted{false};

// Script points in screen space are given on a 1080 x 1920 canvas with y running down; ToScreen
// scales them to the real screen size.
constexpr float kReferenceWidth = 1080.f;
constexpr float kReferenceHeight = 1920.f;

void PrintLine(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Runs the script's commands at their frames.
class ScriptRunner {
 public:
  // Keeps references only, so the script and the command table must outlive the runner.
  ScriptRunner(const Script& script, const CustomScriptCommands& custom) : _script(script), _custom(custom) {}

  // Looks ahead without moving _next, so that Step can ask for a render before the frame runs. The
  // search stops at the first later command, which relies on the commands being in frame order.
  bool ScreenshotAt(std::int64_t frame) const {
    for (std::size_t i = _next; i < _script.commands.size() && _script.commands[i].frame <= frame; ++i)
      if (_script.commands[i].frame == frame && _script.commands[i].kind == ScriptCommand::Kind::Screenshot)
        return true;
    return false;
  }

  // Input of frame `frame`, queued before it runs.
  bool BeforeFrame(std::int64_t frame, std::string& error) {
    Input& input = Input::Current();
    // Releases owed by the previous frame's clicks and key taps. A click at frame 10 queues its
    // press in frame 10 and its release here in frame 11, so the two fall in separate frames. The
    // pointer is put back on the clicked point first, so that the release lands where the press
    // did.
    for (const Pending& p : _pending) {
      if (p.key != KeyCode::None) {
        input.QueueKey(p.key, false);
      } else {
        input.QueuePointer(p.point);
        input.QueueMouseButton(p.button, false);
      }
    }
    // Emptied before the commands below add their own releases, which belong to the next frame.
    _pending.clear();
    // Custom commands still running queue this frame's input first.
    for (std::size_t k = 0; k < _running.size();) {
      if (!RunStep(_running[k], frame, error)) return false;
      if (_running[k].done)
        _running.erase(_running.begin() + static_cast<std::ptrdiff_t>(k));
      else
        ++k;
    }
    // _next stays where it is: AfterFrame walks the same commands again for screenshots, dumps and
    // quit, and moves it on then.
    for (std::size_t i = _next; i < _script.commands.size() && _script.commands[i].frame <= frame; ++i) {
      const ScriptCommand& c = _script.commands[i];
      // A command whose frame has already gone by is passed over, not run late.
      if (c.frame != frame) continue;
      switch (c.kind) {
        case ScriptCommand::Kind::Click: {
          // Resolved when the click is due, not when the script is loaded, so a target that cannot
          // be clicked at this moment fails the script here.
          const ClickTarget target = Automation::ResolveClick(c.screen, c.field);
          if (!target.found) {
            error = Where(c) + "cannot click " + c.screen + "." + c.field + ": " + target.error;
            return false;
          }
          // Position before button, so that the press happens at the target.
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
          // A move changes the position alone; press and release differ in the flag, true for down
          // and false for up.
          if (c.kind != ScriptCommand::Kind::Move)
            input.QueueMouseButton(c.button, c.kind == ScriptCommand::Kind::Press);
          break;
        }
        case ScriptCommand::Kind::Key:
          // Tap and a plain press both go down here; a tap also owes a release, paid at the start
          // of the next frame.
          input.QueueKey(c.key, c.action != ScriptCommand::KeyAction::Up);
          if (c.action == ScriptCommand::KeyAction::Tap) _pending.push_back({c.key, 0, {}});
          break;
        case ScriptCommand::Kind::Custom: {
          // Starting at the current frame makes the first step receive 0.
          Running run{&c, frame, {}, false};
          try {
            // An unknown key makes at() throw, and start may throw on a bad value; both end up as
            // a script error that names the line.
            run.step = _custom.at(c.custom).start(c.value);
          } catch (const std::exception& e) {
            error = Where(c) + e.what();
            return false;
          }
          // The first step runs in the starting frame. The command joins _running only if it has
          // more to do, and since that list was already walked above, no command is stepped twice
          // in one frame.
          if (!RunStep(run, frame, error)) return false;
          if (!run.done) _running.push_back(std::move(run));
          break;
        }
        // Screenshot, dump and quit need the finished frame and are left to AfterFrame.
        default:
          break;
      }
    }
    return true;
  }

  // Screenshots, dumps and quit of frame `frame`, after it ran.
  bool AfterFrame(std::int64_t frame, Runtime& runtime, RenderSystem* render, bool& quit, std::string& error) {
    // Consumes the commands up to and including this frame, so the next frame's searches begin at
    // the first later one.
    for (; _next < _script.commands.size() && _script.commands[_next].frame <= frame; ++_next) {
      const ScriptCommand& c = _script.commands[_next];
      if (c.frame != frame) continue;
      if (c.kind == ScriptCommand::Kind::Screenshot) {
        std::string why;
        MakeParent(c.path);
        // The picture must belong to this very frame: if the last rendered one is older, the
        // command fails instead of saving a stale image. The first two tests leave `why` empty,
        // and the message then ends at the path.
        if (!render || render->LastRenderedFrame() != frame || !render->SaveScreenshot(c.path, &why)) {
          error = Where(c) + "cannot take the screenshot " + c.path + (why.empty() ? "" : ": " + why);
          // The return skips the loop's own increment, so the failed command is stepped past here.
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
        // Raises the flag without leaving the loop, so other commands of the same frame still run;
        // FrameLoop looks at it after the step.
        quit = true;
      }
    }
    return true;
  }

 private:
  // A release to queue at the start of the next frame. With a key set, button and point are
  // unused.
  struct Pending {
    KeyCode key;  // None: a button release
    int button;
    Vector2 point;
  };

  // A custom command that has started.
  struct Running {
    // Points into the script's command list, which must not change while the command runs.
    const ScriptCommand* command;
    std::int64_t startFrame;
    CustomScriptCommand::Step step;
    bool done;
  };

  // Gives the step the number of frames since its start: begun at frame 40, it gets 2 at frame 42.
  // A step returning true wants another frame; false, or an empty step, ends the command. An
  // exception becomes a script error.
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

  // A folder that cannot be made is not reported here; the error code keeps the call from
  // throwing, and the write that follows is left to fail.
  static void MakeParent(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    std::error_code ec;
    if (!parent.empty()) fs::create_directories(parent, ec);
  }

  // Converts a script point to screen pixels with y running up. On a 540 x 960 screen the script
  // point (270, 480) gives x = 270 * 540 / 1080 = 135 and y = 960 - 480 * 960 / 1920 = 720. World
  // points go through the main camera and fail without one.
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
    // World points of a script have two coordinates and are taken to lie on the plane z = 0.
    const Vector3 s = camera->WorldToScreenPoint({c.point.x, c.point.y, 0});
    out = {s.x, s.y};
    return true;
  }

  const Script& _script;
  const CustomScriptCommands& _custom;
  // Index of the first command not yet consumed; AfterFrame alone moves it.
  std::size_t _next = 0;
  std::vector<Pending> _pending;
  std::vector<Running> _running;
};

// Ends SDL on every way out of RunHost. The window goes before SDL_Quit, and `started` stays false
// until SDL_Init has succeeded, so an early return shuts down nothing that was not started.
struct SdlSession {
  bool started = false;
  SDL_Window* window = nullptr;
  ~SdlSession() {
    if (window) SDL_DestroyWindow(window);
    if (started) SDL_Quit();
  }
};

// One pass of the frame loop at a time. Headless: one frame a pass, back to back. Windowed and
// in the page: the events, then as many fixed steps as the wall clock says are due (only the
// last one drawn), then the picture shown; a pass with no step due waits for it. While the
// app is in the background no step runs and the clock's backlog is dropped.
struct FrameLoop {
  // Given to the pacer as the limit on steps in one pass. At 1/60 s a step, four steps are about
  // 67 ms of game time.
  static constexpr int kMostStepsPerDraw = 4;

  FrameLoop(const std::string& program, const HostOptions& options, Runtime& runtime, RenderSystem& render,
            ScriptRunner& runner, FrameStatsOverlay& statsOverlay, BackgroundPause* backgroundPause)
      : program(program),
        options(options),
        runtime(runtime),
        render(render),
        runner(runner),
        statsOverlay(statsOverlay),
        backgroundPause(backgroundPause) {}

  const std::string& program;
  const HostOptions& options;
  Runtime& runtime;
  RenderSystem& render;
  ScriptRunner& runner;
  FrameStatsOverlay& statsOverlay;
  BackgroundPause* backgroundPause;  // null headless
  // Null while nothing is measured. RunHost's finish writes the --frame-stats report from it after
  // the last frame.
  std::unique_ptr<FrameStats> frameStats;
  int exitCode = kHostOk;
  FramePacer pacer{Clock::kDefaultDelta, kMostStepsPerDraw};

  // False when the run ends (exitCode says how).
  bool Tick() {
    // No events, no pacing and nothing presented; the quit test comes after the step, so the frame
    // that asked to quit is completed.
    if (options.headless) return Step(false) && !QuitAsked();
    bool quit = false;
    SDL_Event event;
    const auto windowToScreen = [this](Vector2 p) { return render.WindowToScreen(p); };
    // The queue is emptied before a quit is acted on, so input that arrived along with the close
    // event is still fed in.
    while (SDL_PollEvent(&event)) {
      FeedSdlTextInputEvent(event);
      if (FeedSdlEvent(event, windowToScreen).quit) quit = true;
    }
    // Applied again in each windowed pass, so a change the game makes while running takes effect
    // without a restart.
    if (runtime.GetClock().NeverSleep())
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
    if (quit || g_interrupted) return false;
    // Performance counter ticks divided by ticks per second: the time in seconds, as the pacer
    // takes it.
    const double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(_frequency);
    if (backgroundPause && backgroundPause->Holds()) {
      pacer.Reset(now);  // back in sight, pacing starts afresh
      WaitForEvents();
      return true;
    }
    // The step length is read afresh, so pacing follows the clock if its delta has changed since
    // the last pass.
    pacer.SetStep(runtime.GetClock().DeltaTime());
    const int steps = pacer.StepsDue(now);
    // Returning true keeps the run going; the next pass polls the events again before it asks for
    // steps.
    if (steps == 0) {
      WaitSeconds(pacer.SecondsUntilDue(now));
      return true;
    }
    // With three steps due, the first two advance the game without drawing and the third is drawn
    // and presented. A quit in any of them drops the rest.
    for (int i = 0; i < steps; ++i) {
      render.SetRenderEveryFrame(i + 1 == steps);
      if (!Step(i + 1 == steps) || QuitAsked()) return false;
    }
    return true;
  }

 private:
  // Asked after a completed step. A failed events log also stops the run, and finish then prints
  // the failure.
  bool QuitAsked() const {
    return _scriptQuit || runtime.QuitRequested() || g_interrupted || !EventsLog::Current().Failure().empty();
  }

  // One frame with the script's input before it and its screenshots and dumps after; `present`
  // shows the picture in the window.
  bool Step(bool present) {
    // The number this frame will carry once it runs; script commands, screenshots and error
    // messages all use it.
    const std::int64_t frame = runtime.GetClock().FrameCount() + 1;
    // Tested before any input is queued. With --frames 100 the frame numbered 100 does not start,
    // and the exit code stays 0.
    if (options.frames && frame >= *options.frames) return false;
    if (g_interrupted) return false;
    if (!frameStats && !options.frameStats.empty() && frame >= options.frameStatsFrom)
      frameStats = std::make_unique<FrameStats>();
    // Starts ahead of the script, so the time spent queuing its input counts towards the frame.
    if (frameStats) frameStats->BeginFrame();
    std::string error;
    if (!runner.BeforeFrame(frame, error)) {
      PrintLine(program + ": " + error);
      exitCode = kHostScriptFailed;
      return false;
    }
    // Headless frames without --render, and catch-up steps, are not drawn. Asking before the frame
    // runs is what lets AfterFrame find a picture of this frame.
    if (runner.ScreenshotAt(frame)) render.RequestRender();
    // An exception from the game ends the run with exit code 1, and the script's screenshots and
    // dumps for this frame are not taken.
    try {
      runtime.RunFrame();
    } catch (const std::exception& e) {
      PrintLine(program + ": error in frame " + std::to_string(frame) + ": " + e.what());
      exitCode = kHostFailure;
      return false;
    }
    if (!runner.AfterFrame(frame, runtime, &render, _scriptQuit, error)) {
      PrintLine(program + ": " + error);
      exitCode = kHostScriptFailed;
      return false;
    }
    // Read after the frame, once the Input phase has latched the queued keys. Showing the overlay
    // starts measuring if nothing does yet; hiding it drops the statistics unless --frame-stats
    // still needs them for its report.
    if (Input::Current().GetKeyDown(KeyCode::F3)) {
      statsOverlay.SetVisible(!statsOverlay.Visible());
      if (statsOverlay.Visible() && !frameStats) frameStats = std::make_unique<FrameStats>();
      if (!statsOverlay.Visible() && options.frameStats.empty()) frameStats.reset();
    }
    // Inside the measured frame, so the time to present is counted as a part of its own.
    if (present) {
      FramePartScope scope(FramePart::Present);
      render.Present();
    }
    if (frameStats) {
      frameStats->EndFrame();
      statsOverlay.Update(*frameStats);
    }
    return true;
  }

  // Held in the background: a window wakes on its next event; the page's frame loop waits for
  // the browser's next animation frame instead (the browser sends none to a hidden page).
  static void WaitForEvents() {
#ifndef __EMSCRIPTEN__
    // Wakes this often to look at the window's events and at an interrupt.
    constexpr int kHeldWaitMs = 100;
    // With a null event SDL leaves what arrived in the queue, so the next Tick still polls it.
    SDL_WaitEventTimeout(nullptr, kHeldWaitMs);
#endif
  }

  // The page's frame loop waits for the browser's next animation frame instead.
  static void WaitSeconds(double seconds) {
#ifndef __EMSCRIPTEN__
    // The cast rounds down: 0.0042 s sleeps 4 ms, and the passes that follow cover the remaining
    // 0.2 ms, so the rounding does not make a step late.
    if (seconds > 0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
#else
    (void)seconds;
#endif
  }

  Uint64 _frequency = SDL_GetPerformanceFrequency();
  bool _scriptQuit = false;
};

// Runs the loop to its end and returns finish()'s exit code. In the page (not headless) the
// browser calls each pass from its animation frames; the run then never returns here.
int RunFrames(FrameLoop& loop, const std::function<int()>& finish) noexcept {
#ifdef __EMSCRIPTEN__
  if (!loop.options.headless) RunInBrowserFrames([&loop] { return loop.Tick(); }, finish);
#endif
  // Also the path of a headless run in the page, which needs no animation frames.
  while (loop.Tick()) {}
  return finish();
}

std::string NoDisplayLine(const std::string& program, const std::string& why) {
  return program + ": cannot open a display (" + why +
         "); run it with --headless, or under a virtual display: xvfb-run -a " + program;
}

}  // namespace

// Builds the line from the host's options followed by the program's own, such as " [--level N]".
std::string HostUsage(const std::string& program, const std::vector<ProgramOption>& programOptions) {
  std::string usage =
      "Usage: " + program +
      " [--headless] [--frames N] [--seed N] [--data-dir DIR] [--assets DIR] [--events-log FILE] [--log FILE]"
      " [--language CODE] [--script FILE] [--render] [--verbose] [--frame-stats FILE]"
      " [--frame-stats-from N]";
  for (const ProgramOption& option : programOptions) usage += " [" + option.name + " " + option.valueName + "]";
  return usage;
}

// Fills the result without touching the rest of the process. `ok` is set on the last step only, so
// an early return means help, when `help` is set, or an error described in `message`.
HostParseResult ParseHostOptions(int argc, const char* const* argv, const std::string& program,
                                 const std::vector<ProgramOption>& programOptions) {
  HostParseResult result;
  HostOptions& o = result.options;
  CLI::App app{"Pigmora, a colour puzzle game", program};
  // Parsed into locals and copied into the options only if given, so that an absent --frames or
  // --seed stays unset and can be told from a given 0.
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
  // Sized once, up front: the parser keeps a reference to each string, and a vector that grew
  // would move them away.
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
  // Collected in the order the program declared its options, whatever their order on the command
  // line.
  for (std::size_t i = 0; i < programOptions.size(); ++i)
    if (programOpts[i]->count() > 0) result.programValues.emplace_back(programOptions[i].name, programValues[i]);
  result.ok = true;
  return result;
}

// The checks run from cheap to costly: a bad option, folder, script or output file returns 2
// before SDL starts. From there on, cleanup rests on local objects whose destructors run in
// reverse order, so the order of their declarations matters.
int RunHost(int argc, char** argv, const GameHooks& hooks) noexcept {
  const std::string program = hooks.programName.empty() ? "pigmora" : hooks.programName;
  HostParseResult parsed = ParseHostOptions(argc, argv, program, hooks.programOptions);
  if (parsed.help) {
    // Help goes to standard output, unlike the errors. It is passed as an argument, not as the
    // format, so a percent sign in it is printed as it is.
    std::printf("%s", parsed.message.c_str());
    return kHostOk;
  }
  if (!parsed.ok) {
    PrintLine(parsed.message);
    return kHostUsage;
  }
  for (const auto& [name, value] : parsed.programValues) {
    for (const ProgramOption& option : hooks.programOptions) {
      // An option without an `apply` function is accepted and its value dropped here.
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
    // With an error code the check does not throw; a path that cannot be examined counts as no
    // folder. An exception escaping this noexcept function would end the process.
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
  // Opened and emptied now, so a path that cannot be written is found before the run and not after
  // its last frame. The report itself is written in finish.
  if (!options.frameStats.empty() && !std::ofstream(options.frameStats, std::ios::binary | std::ios::trunc)) {
    PrintLine(program + ": --frame-stats: cannot write " + options.frameStats + "\n" +
              HostUsage(program, hooks.programOptions));
    return kHostUsage;
  }
  // Declared before the SDL session, so it is destroyed after it and the log stays open while the
  // engine and SDL shut down.
  struct LogCloser {
    bool open;
    ~LogCloser() {
      if (open) Log::CloseFile();
      Log::SetInfoOnStderr(true);
    }
  } logCloser{!options.logFile.empty()};

  // SDL.
  SdlSession sdl;
  // Touches also arrive as mouse events but the mouse makes no touch events, so both can serve as
  // one pointer. Hints are set before SDL_Init, which picks the drivers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  if (options.headless) {
    // Override priority wins over the SDL_VIDEODRIVER and SDL_AUDIODRIVER environment variables,
    // so a headless run opens no real device.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  }
  // Remembers whether the user named a driver. One that shows nothing is then accepted as a
  // deliberate choice in the check after SDL_Init.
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
    // SDL can start with a driver that shows no window. Unless the user asked for it, that counts
    // as having no display.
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
    // 90 x 160 keeps the 9:16 shape of the logical screen.
    SDL_SetWindowMinimumSize(sdl.window, 90, 160);
  }

  // These objects are shared by the whole process, so they are put back to their initial state
  // before the run. The device is reset ahead of setting its mode and language.
  Input::Current() = Input();
  AppLifecycle::Current().Reset();
  Automation::Clear();
  Device& device = Device::Current();
  device.Reset();
  device.SetMode(options.headless ? DeviceMode::Headless : DeviceMode::Windowed);
  if (!options.language.empty()) device.SetLanguageOverride(options.language);
  Storage::SetDataDir(options.dataDir);
  g_interrupted = false;
  // The handlers do nothing but set the atomic flag; the loop notices it between frames. The
  // previous handlers are kept and put back when RunHost returns.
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
    // The inner block makes the engine objects, the renderer among them, go away before the SDL
    // window they use. Without --seed the seed is 1.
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
    // Starting value: a headless run draws only with --render. In a window Tick sets this again
    // for each step.
    render->SetRenderEveryFrame(!options.headless || options.render);
    SubscriptionSet hostSubscriptions;
    // Latches the queued input during the frame's Input phase, which is why the script has to
    // queue its own before RunFrame.
    hostSubscriptions += runtime.Phase(FramePhase::Input).Subscribe([] { Input::Current().Latch(); });

    // Made before the game's setup: the sound is held before any handler of the game hears of it.
    std::unique_ptr<BackgroundPause> backgroundPause;
    if (!options.headless) backgroundPause = std::make_unique<BackgroundPause>(AppLifecycle::Current(), modules.audio);
    HostContext context{runtime, scenes, render.get(), options, sdl.window};
    bool setupDone = false;
    // A setup that throws runs no frames, but the teardown is still called through finish.
    try {
      if (hooks.setup) hooks.setup(context);
      setupDone = true;
    } catch (const std::exception& e) {
      PrintLine(program + ": error during start-up: " + e.what());
      exitCode = kHostFailure;
    }

    // Frame statistics: for the whole run with --frame-stats, else while F3 shows them.
    FrameStatsOverlay statsOverlay(*render);
    ScriptRunner runner(script, hooks.scriptCommands);
    FrameLoop loop{program, options, runtime, *render, runner, statsOverlay, backgroundPause.get()};
    // The end of the run (the teardown runs also when the setup threw); where the page's frame
    // loop ends the run, this is called from its last frame.
    const auto finish = [&](int code) {
      if (setupDone && !options.frameStats.empty()) {
        std::string why;
        if (!loop.frameStats) loop.frameStats = std::make_unique<FrameStats>();  // no frame counted: an empty table
        if (!loop.frameStats->WriteReport(options.frameStats, &why)) {
          PrintLine(program + ": --frame-stats: " + why);
          if (code == kHostOk) code = kHostFailure;
        }
      }
      // Caught here so that a failing teardown does not skip the cleanup below.
      try {
        if (hooks.teardown) hooks.teardown(context);
      } catch (const std::exception& e) {
        PrintLine(program + ": error during shutdown: " + e.what());
        if (code == kHostOk) code = kHostFailure;
      }
      if (const std::string& failure = EventsLog::Current().Failure(); !failure.empty()) {
        PrintLine(program + ": " + failure);
        if (code == kHostOk) code = kHostFailure;
      }
      // Released by hand rather than left to the end of the block, since in the page the run does
      // not come back to it. The game's teardown has already run by now.
      backgroundPause.reset();
      Automation::Clear();
      hostSubscriptions.Dispose();
      return code;
    };
    if (!setupDone) return finish(exitCode);
    // The loop's exit code is read when finish is called, after the last Tick, not when the lambda
    // is made.
    exitCode = RunFrames(loop, [&] { return finish(loop.exitCode); });
  }
  return exitCode;
}

}  // namespace Engine
