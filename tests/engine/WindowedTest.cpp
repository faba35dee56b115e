// The windowed host under a virtual display (xvfb-run): the window opens, renders, maps the
// mouse through the letterbox, reports focus, and closing it ends the run cleanly. Skipped
// where xvfb-run is missing or no X server can be started.
//
// WindowedHost.* starts this same test program under xvfb-run with PIGMORA_WINDOWED_CHILD set,
// running only WindowedChild.Run, which runs the windowed host in that process and writes what
// it saw; WindowedGame.* starts the game program itself.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Host.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

fs::path Dir(const char* name) {
  fs::path d = fs::path(PIGMORA_BINARY_DIR) / "test-output" / name;
  fs::remove_all(d);
  fs::create_directories(d);
  return d;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Runs `command` under a fresh virtual display of 1080 x 1920; returns the exit code, or -1
// when the X server could not start. The output goes to `log`.
int RunUnderXvfbOnce(const std::string& command, const fs::path& log, std::string& output) {
  // The display stack (dbus, Mesa) leaks a little at exit: not ours to report in sanitizer builds.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string env = "env ASAN_OPTIONS=" + Quote(std::string(asan ? asan : "") + ":detect_leaks=0") + " ";
  const std::string line =
      "xvfb-run -a -s \"-screen 0 1080x1920x24\" " + env + command + " >" + Quote(log.string()) + " 2>&1";
  const int status = std::system(line.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  output = text.str();
  if (output.find("Xvfb failed to start") != std::string::npos ||
      output.find("cannot open a display") != std::string::npos)
    return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

// Two xvfb-run -a started at once can pick the same display number: try again then.
int RunUnderXvfb(const std::string& command, const fs::path& log, std::string& output) {
  int rc = -1;
  for (int attempt = 0; attempt < 3 && rc == -1; ++attempt) rc = RunUnderXvfbOnce(command, log, output);
  return rc;
}

bool NotBlank(const Image& image) {
  for (std::size_t i = 4; i < image.rgba.size(); ++i)
    if (image.rgba[i] != image.rgba[i % 4]) return true;
  return false;
}

std::string SelfPath() { return fs::read_symlink("/proc/self/exe").string(); }

// Runs this program's `childTest` under xvfb-run, `envVar` naming `dir`, and reads the seen.json
// the child wrote there into `seen`. Skips where no X server starts; callers return when
// `IsSkipped()` or `HasFatalFailure()`.
void RunWindowedChild(const char* envVar, const char* childTest, const fs::path& dir, nlohmann::json& seen) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  std::string output;
  const int rc = RunUnderXvfb(std::string("env ") + envVar + "=" + Quote(dir.string()) + " " + Quote(SelfPath()) +
                                  " --gtest_filter=" + childTest,
                              dir / "child.log", output);
  if (rc == -1) GTEST_SKIP() << "no X server could be started:\n" << output;
  ASSERT_EQ(rc, 0) << output;
  std::ifstream in(dir / "seen.json");
  ASSERT_TRUE(in) << output;
  seen = nlohmann::json::parse(in);
}

TEST(WindowedChild, Run) {
  const char* out = std::getenv("PIGMORA_WINDOWED_CHILD");
  if (!out) GTEST_SKIP() << "runs only when started by WindowedHost.* under xvfb-run";
  const fs::path dir = out;
  std::ofstream(dir / "shot.jsonl") << "{\"frame\":20,\"screenshot\":\"" << (dir / "window.png").generic_string()
                                    << "\"}\n";

  nlohmann::json seen = nlohmann::json::object();
  SubscriptionSet subs;
  GameHooks hooks;
  hooks.setup = [&](HostContext& host) {
    seen["headless"] = host.render->Headless();
    int w = 0, h = 0;
    SDL_GetWindowSize(host.window, &w, &h);
    seen["window"] = {w, h};
    auto* cam = SceneObject::Create("Main Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* c = cam->AddComponent<Camera>();
    c->orthographicSize = 9.6f;
    c->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    auto* sprite = SceneObject::Create("Square")->AddComponent<SpriteRenderer>();
    std::vector<std::uint8_t> white(64 * 64 * 4, 255);
    sprite->sprite = Sprite::Create(Texture::FromPixels(64, 64, white.data()), 32.f);  // 2 x 2 units
    sprite->color = {0, 1, 0, 1};
    subs += AppLifecycle::Current().FocusChanged().Add([&](bool focus) { seen["focus"].push_back(focus); });
    SDL_Window* window = host.window;
    RenderSystem* render = host.render;
    const Uint32 id = SDL_GetWindowID(window);
    auto mouse = [id](Uint32 type, int x, int y) {
      SDL_Event e{};
      e.type = type;
      e.button.windowID = id;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x;
      e.button.y = y;
      SDL_PushEvent(&e);
    };
    // Each input is pushed once the game has seen the one before: the window runs up to four
    // steps between two polls when the machine is slow, so fixed frames would let a press and
    // its release arrive in one poll.
    struct Plan {
      int phase = 0;
      std::int64_t resizedAt = 0;
      std::int64_t quitAt = 0;
    };
    auto plan = std::make_shared<Plan>();
    subs += Frames::EveryUpdate([&seen, window, render, id, mouse, plan] {
      const auto frame = Frames::FrameCount();
      const Input& in = Input::Current();
      const bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
      if (down) seen["downs"].push_back({frame, in.MousePosition().x, in.MousePosition().y});
      if (up) {
        seen["ups"].push_back(frame);
        seen["pointer"].push_back({in.MousePosition().x, in.MousePosition().y});
      }
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      switch (plan->phase) {
        case 0:
          if (frame >= 5) {
            seen["drawsIntoSmallWindow"] = render->DrawsIntoWindow();
            mouse(SDL_MOUSEBUTTONDOWN, 270, 480);  // the window's centre
            plan->phase = 1;
          }
          break;
        case 1:
          if (down) {
            mouse(SDL_MOUSEBUTTONUP, 0, 0);  // its top-left corner
            plan->phase = 2;
          }
          break;
        case 2:
          if (up) {
            SDL_SetWindowSize(window, 1080, 960);  // wider: bars left and right
            plan->resizedAt = frame;
            plan->phase = 3;
          }
          break;
        case 3:
          if (w == 1080 && h == 960 && frame >= plan->resizedAt + 4) {
            mouse(SDL_MOUSEBUTTONDOWN, 270 + 135, 240);
            plan->phase = 4;
          }
          break;
        case 4:
          if (down) {
            mouse(SDL_MOUSEBUTTONUP, 100, 480);  // on the left bar
            plan->phase = 5;
          }
          break;
        case 5:
          if (up) {
            seen["drawsIntoWiderWindow"] = render->DrawsIntoWindow();
            SDL_SetWindowSize(window, 1080, 1920);  // the logical size: drawn straight into
            plan->resizedAt = frame;
            plan->phase = 6;
          }
          break;
        case 6:
          if (w == 1080 && h == 1920 && frame >= plan->resizedAt + 4) {
            seen["drawsIntoLogicalWindow"] = render->DrawsIntoWindow();
            // Read back after the frame was shown: drawn again, as it was.
            Image image;
            if (render->ReadPixels(image)) {
              const Color32 corner = image.At(20, 20), centre = image.At(540, 960);
              seen["readBack"] = {image.width, image.height, corner.r, corner.g, corner.b,
                                  centre.r,    centre.g,     centre.b, centre.a};
            }
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = id;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&e);
            plan->quitAt = std::max<std::int64_t>(frame + 5, 25);
            plan->phase = 7;
          }
          break;
        case 7:
          if (frame >= plan->quitAt) {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            seen["quitAt"] = frame;
            plan->phase = 8;
          }
          break;
        default:
          break;
      }
      seen["lastFrame"] = frame;
    });
  };
  hooks.teardown = [&](HostContext&) {
    subs.Clear();
    seen["teardown"] = true;
  };
  std::string script = (dir / "shot.jsonl").string();
  std::vector<std::string> args = {"pigmora", "--frames", "400", "--script", script};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  const int rc = RunHost(static_cast<int>(args.size()), argv.data(), hooks);
  seen["exit"] = rc;
  std::ofstream(dir / "seen.json") << seen.dump(2);
  EXPECT_EQ(rc, 0);
}

// Hidden at frame 10 and shown again 600 ms later (an SDL timer, as no frame runs meanwhile);
// focus lost at frame 20 with the window in sight.
TEST(WindowedChild, HeldWhileHidden) {
  const char* out = std::getenv("PIGMORA_WINDOWED_PAUSE_CHILD");
  if (!out) GTEST_SKIP() << "runs only when started by WindowedHost.* under xvfb-run";
  const fs::path dir = out;
  nlohmann::json seen = nlohmann::json::object();
  SubscriptionSet subs;
  AudioSource* music = nullptr;
  GameHooks hooks;
  hooks.setup = [&](HostContext& host) {
    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::LoadWav(fs::path(PIGMORA_SOURCE_DIR) / "assets/Sounds/BACKGROUND/calm_waters.wav"));
    source->SetLoop(true);
    source->Play();
    music = source;
    subs += AppLifecycle::Current().Paused().Add(
        [&] { seen["audioPausedWhenHidden"] = AudioSystem::Current().IsPaused(); });
    const Uint32 id = SDL_GetWindowID(host.window);
    static Uint32 windowId = 0;
    windowId = id;
    auto windowEvent = [](Uint8 what) {
      SDL_Event e{};
      e.type = SDL_WINDOWEVENT;
      e.window.windowID = windowId;
      e.window.event = what;
      SDL_PushEvent(&e);
    };
    subs += Frames::EveryUpdate([&, windowEvent] {
      const auto frame = Frames::FrameCount();
      seen["frames"].push_back(
          {frame, SDL_GetTicks64(), Frames::Time(), music->Time(), AudioSystem::Current().IsPaused()});
      if (frame == 10) {
        windowEvent(SDL_WINDOWEVENT_HIDDEN);
        SDL_AddTimer(
            600,
            [](Uint32, void*) -> Uint32 {
              SDL_Event e{};
              e.type = SDL_WINDOWEVENT;
              e.window.windowID = windowId;
              e.window.event = SDL_WINDOWEVENT_SHOWN;
              SDL_PushEvent(&e);
              return 0;
            },
            nullptr);
      }
      if (frame == 20) windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    });
  };
  hooks.teardown = [&](HostContext&) { subs.Clear(); };
  std::vector<std::string> args = {"pigmora", "--frames", "40"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  const int rc = RunHost(static_cast<int>(args.size()), argv.data(), hooks);
  seen["exit"] = rc;
  std::ofstream(dir / "seen.json") << seen.dump(2);
  EXPECT_EQ(rc, 0);
}

TEST(WindowedHost, OpensRendersMapsTheMouseAndClosesCleanlyUnderXvfb) {
  const fs::path dir = Dir("windowed-host");
  nlohmann::json seen;
  RunWindowedChild("PIGMORA_WINDOWED_CHILD", "WindowedChild.Run", dir, seen);
  if (IsSkipped() || HasFatalFailure()) return;
  EXPECT_EQ(seen["headless"], false);
  EXPECT_EQ(seen["window"], nlohmann::json::array({540, 960}));
  // The window's centre is the logical screen's centre; its top-left corner is (0, 1920).
  ASSERT_EQ(seen["downs"].size(), 2u) << seen.dump();
  ASSERT_EQ(seen["ups"].size(), 2u) << seen.dump();
  const auto at = [](const nlohmann::json& entry) { return nlohmann::json::array({entry[1], entry[2]}); };
  EXPECT_EQ(at(seen["downs"][0]), nlohmann::json::array({540.0, 960.0}));
  EXPECT_EQ(seen["pointer"][0], nlohmann::json::array({0.0, 1920.0}));
  // 1080 x 960 points: the 540 x 960 picture sits between bars 270 wide.
  EXPECT_EQ(at(seen["downs"][1]), nlohmann::json::array({270.0, 1440.0}));
  EXPECT_EQ(seen["pointer"][1], nlohmann::json::array({-340.0, 960.0}));
  // Each release comes in a later frame than its press.
  EXPECT_GT(seen["ups"][0], seen["downs"][0][0]);
  EXPECT_GT(seen["ups"][1], seen["downs"][1][0]);
  EXPECT_EQ(seen["focus"], nlohmann::json::array({false}));
  // A window of the logical size is drawn into straight; any other size through the letterbox.
  EXPECT_EQ(seen["drawsIntoSmallWindow"], false);
  EXPECT_EQ(seen["drawsIntoWiderWindow"], false);
  EXPECT_EQ(seen["drawsIntoLogicalWindow"], true);
  EXPECT_EQ(seen["readBack"], nlohmann::json::array({1080, 1920, 51, 102, 153, 0, 255, 0, 255})) << seen.dump();
  // Closed: the run ends at the next poll, within the steps of one drawn frame.
  ASSERT_TRUE(seen.contains("quitAt")) << seen.dump();
  EXPECT_GE(seen["lastFrame"].get<int>(), seen["quitAt"].get<int>());
  EXPECT_LE(seen["lastFrame"].get<int>(), seen["quitAt"].get<int>() + 3);
  EXPECT_EQ(seen["teardown"], true);
  Image image;
  ASSERT_TRUE(Image::LoadPng(dir / "window.png", image));
  EXPECT_EQ(image.width, 1080);
  EXPECT_EQ(image.height, 1920);
  EXPECT_TRUE(NotBlank(image));
  const Color32 bg = image.At(20, 20), centre = image.At(540, 960);
  EXPECT_NEAR(bg.r, 51, 2);
  EXPECT_NEAR(bg.g, 102, 2);
  EXPECT_NEAR(bg.b, 153, 2);
  EXPECT_EQ(centre, (Color32{0, 255, 0, 255}));
}

TEST(WindowedHost, NoFramesRunWhileTheWindowIsHiddenAndTheSoundIsHeld) {
  const fs::path dir = Dir("windowed-pause");
  nlohmann::json seen;
  RunWindowedChild("PIGMORA_WINDOWED_PAUSE_CHILD", "WindowedChild.HeldWhileHidden", dir, seen);
  if (IsSkipped() || HasFatalFailure()) return;
  const auto& frames = seen["frames"];
  ASSERT_EQ(frames.size(), 40u) << seen.dump();
  EXPECT_EQ(seen["audioPausedWhenHidden"], true);
  const double frameTime = 1.0 / 60.0;
  for (std::size_t i = 1; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    // Every frame counts, and lasts one frame of game time and of music, the hidden time none.
    EXPECT_EQ(frames[i][0], static_cast<int>(i));
    EXPECT_NEAR(frames[i][2].get<double>() - frames[i - 1][2].get<double>(), frameTime, 1e-6);
    const double musicStep = frames[i][3].get<double>() - frames[i - 1][3].get<double>();
    EXPECT_NEAR(musicStep, frameTime, 1e-4);
    EXPECT_EQ(frames[i][4], false) << "the sound plays in every frame that runs";
  }
  // Hidden after frame 10: the hold starts at the next poll, after the steps left of that drawn
  // frame (up to three more on a slow machine), and the next frame came when the window was
  // shown again, 600 ms later.
  const auto wall = [&](int i) { return frames[i][1].get<std::int64_t>(); };
  std::int64_t longestGap = 0;
  for (int i = 11; i <= 14; ++i) longestGap = std::max(longestGap, wall(i) - wall(i - 1));
  EXPECT_GE(longestGap, 580);
  // Focus lost at frame 20 with the window in sight: the frames go on at their pace.
  for (int i = 21; i < 40; ++i) EXPECT_LT(wall(i) - wall(i - 1), 200) << "frame " << i;
}

TEST(WindowedGame, PigmoraOpensAndRendersUnderXvfb) {
  if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed";
  const fs::path pigmora = fs::path(PIGMORA_BINARY_DIR) / "bin" / "pigmora";
  ASSERT_TRUE(fs::exists(pigmora)) << pigmora;
  const fs::path dir = Dir("windowed-game");
  std::ofstream(dir / "shot.jsonl") << "{\"frame\":20,\"screenshot\":\"" << (dir / "game.png").generic_string()
                                    << "\"}\n";
  std::string output;
  const int rc = RunUnderXvfb(Quote(pigmora.string()) + " --frames 30 --data-dir " + Quote((dir / "data").string()) +
                                  " --script " + Quote((dir / "shot.jsonl").string()),
                              dir / "game.log", output);
  if (rc == -1) GTEST_SKIP() << "no X server could be started:\n" << output;
  ASSERT_EQ(rc, 0) << output;
  Image image;
  ASSERT_TRUE(Image::LoadPng(dir / "game.png", image)) << output;
  EXPECT_EQ(image.width, 1080);
  EXPECT_EQ(image.height, 1920);
  // Every pixel is opaque: the frame was read back from the window's renderer.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) ASSERT_EQ(image.rgba[i], 255);
}

}  // namespace
