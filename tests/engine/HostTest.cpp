// The host: options, script parsing, scripted input through the real input path, the state
// dump, and exit codes. Runs the host in this process, headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/host/Automation.h"
#include "engine/host/Host.h"
#include "engine/host/Script.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// Makes the shared output folder if needed but does not empty it, so a test that checks for a
// written file removes the old one first.
fs::path Dir() {
  fs::path d = fs::path(PIGMORA_BINARY_DIR) / "test-output" / "host";
  fs::create_directories(d);
  return d;
}

fs::path WriteFile(const std::string& name, const std::string& text) {
  const fs::path p = Dir() / name;
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the host opens the file.
  std::ofstream(p) << text;
  return p;
}

// Runs the host as a command line would and returns its exit code. The argument list is taken by
// value because argv needs writable text, and the pointers are gathered only after the program
// name is inserted, as that insertion moves the strings. The closing null follows the convention
// for argv and is not counted in the size passed on.
int RunPigmora(std::vector<std::string> args, const GameHooks& hooks) {
  args.insert(args.begin(), "pigmora");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return RunHost(static_cast<int>(args.size()), argv.data(), hooks);
}

// What the game saw of the input, frame by frame.
struct Seen {
  // The down and up flags are true only in the frame of the change, while held and key stay true
  // for as long as the button or key is down.
  bool down = false, up = false, held = false;
  Vector2 pointer;
  bool keyDown = false, keyUp = false, key = false;
  bool rightDown = false;
};

// Supplies a small game whose hooks write into the fixture, so a test can run the host and then
// look at what the game saw. The hooks keep the fixture's address and must not be run after it is
// gone. Several runs in one test share these members: the teardown count adds up, and frames of a
// later run overwrite those with the same number.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // A game with an orthographic camera at the origin (100 px per unit) that records Input.
  GameHooks RecordingGame() {
    GameHooks hooks;
    hooks.setup = [this](HostContext& host) {
      // The builder runs when the scene is loaded below, so the main camera exists by the time
      // this setup hook returns; other tests rely on that when they extend it.
      host.scenes.RegisterScene("Main", [](Scene&) {
        auto* cam = SceneObject::Create("Main Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        // Half the view's height in units: 1920 px over 19.2 units gives 100 px per unit.
        cam->AddComponent<Camera>()->orthographicSize = 9.6f;
      });
      host.scenes.LoadScene("Main");
      subscriptions += Frames::EveryUpdate([this] {
        const Input& in = Input::Current();
        Seen s;
        s.down = in.GetMouseButtonDown(0);
        s.up = in.GetMouseButtonUp(0);
        s.held = in.GetMouseButton(0);
        s.pointer = in.MousePosition();
        s.keyDown = in.GetKeyDown(KeyCode::Escape);
        s.keyUp = in.GetKeyUp(KeyCode::Escape);
        s.key = in.GetKey(KeyCode::Escape);
        s.rightDown = in.GetMouseButtonDown(1);
        // Keyed by frame number, so a test can ask for one exact frame and the map's size is the
        // number of frames seen.
        seen[Frames::FrameCount()] = s;
      });
      // Stands in for the game's screens: one widget with a known place, one that is hidden, and
      // an error for the rest. The error's text is what the host reports when a script clicks
      // there.
      Automation::SetClickResolver([](const std::string& screen, const std::string& field) {
        if (screen == "MenuPage" && field == "btnPlay") return ClickTarget::At({300, 400});
        if (screen == "MenuPage" && field == "btnHidden") return ClickTarget::Error("MenuPage.btnHidden is hidden");
        return ClickTarget::Error("no screen " + screen);
      });
      Automation::SetDumpProvider([](nlohmann::ordered_json& game) { game["level"] = 3; });
    };
    hooks.teardown = [this](HostContext&) {
      // The update callback refers to this fixture, so it is dropped as the run ends and cannot
      // fire in a later one.
      subscriptions.Clear();
      ++teardowns;
    };
    return hooks;
  }

  // Reading a frame that was not recorded through the index operator adds an empty entry, so tests
  // check the size before they look at frames.
  std::map<std::int64_t, Seen> seen;
  SubscriptionSet subscriptions;
  int teardowns = 0;
};

TEST(ScriptParse, ReadsEveryCommand) {
  Script s;
  std::string error;
  ASSERT_TRUE(Script::Parse(R"({"frame":0,"click":"MenuPage.btnPlay"}

# a comment
{"frame":1,"press":[1.5,2],"space":"world"}
{"frame":1,"move":[10,20],"space":"screen","button":1}
{"frame":2,"release":[3,4]}
{"frame":2,"key":"Escape","action":"down"}
{"frame":3,"key":"Alpha1","action":"tap"}
{"frame":4,"screenshot":"out.png"}
{"frame":4,"dump":"state.json"}
{"frame":5,"quit":true}
)",
                            "s.jsonl", s, error))
      << error;
  // Eleven lines give nine commands, as the blank line and the comment are skipped.
  ASSERT_EQ(s.commands.size(), 9u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Click);
  EXPECT_EQ(s.commands[0].screen, "MenuPage");
  EXPECT_EQ(s.commands[0].field, "btnPlay");
  EXPECT_EQ(s.commands[1].line, 4);
  EXPECT_EQ(s.commands[1].point, (Vector2{1.5f, 2}));
  EXPECT_EQ(s.commands[2].space, ScriptCommand::Space::Screen);
  EXPECT_EQ(s.commands[2].button, 1);
  // The release names no space, so this is the default.
  EXPECT_EQ(s.commands[3].space, ScriptCommand::Space::World);
  EXPECT_EQ(s.commands[4].key, KeyCode::Escape);
  EXPECT_EQ(s.commands[5].action, ScriptCommand::KeyAction::Tap);
  EXPECT_EQ(s.commands[6].path, "out.png");
  EXPECT_EQ(s.commands[8].kind, ScriptCommand::Kind::Quit);
}

TEST(ScriptParse, MalformedLinesAreNamedByNumber) {
  // Each case pairs a script with the start of the message wanted. The first has a good line
  // before the bad one, so the number must be the failing line's. The value 1e39 is valid JSON and
  // fits a double but exceeds the largest float, about 3.4e38, so it needs a range check of its
  // own.
  const std::pair<const char*, const char*> cases[] = {
      {"{\"frame\":0,\"quit\":true}\n{\"frame\":1,\"click\":", "s.jsonl line 2: not valid JSON"},
      {"{\"frame\":0,\"bogus\":1}", "s.jsonl line 1: unknown field \"bogus\""},
      {"{\"click\":\"A.b\"}", "s.jsonl line 1: missing \"frame\""},
      {"{\"frame\":-1,\"quit\":true}", "s.jsonl line 1: \"frame\" must be a whole number, 0 or more"},
      {"{\"frame\":0}", "s.jsonl line 1: no command"},
      {"{\"frame\":0,\"click\":\"nodot\"}", "s.jsonl line 1: \"click\" must be \"Screen.field\""},
      {"{\"frame\":0,\"press\":[1]}", "s.jsonl line 1: \"press\" must be [x, y]"},
      {"{\"frame\":0,\"move\":[1e39,0]}", "s.jsonl line 1: \"move\" holds a number out of range"},
      {"{\"frame\":0,\"press\":[1,2],\"space\":\"moon\"}", "s.jsonl line 1: \"space\" must be"},
      {"{\"frame\":0,\"key\":\"Nope\",\"action\":\"down\"}", "s.jsonl line 1: unknown key \"Nope\""},
      {"{\"frame\":0,\"key\":\"O\"}", "s.jsonl line 1: \"key\" needs \"action\""},
      {"{\"frame\":0,\"quit\":true,\"dump\":\"x\"}", "s.jsonl line 1: one command per line"},
      {"{\"frame\":0,\"screenshot\":\"\"}", "s.jsonl line 1: \"screenshot\" must be a file name"},
      {"[1,2]", "s.jsonl line 1: each line must be a JSON object"},
  };
  for (const auto& [text, want] : cases) {
    Script s;
    std::string error;
    EXPECT_FALSE(Script::Parse(text, "s.jsonl", s, error)) << text;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix; details after it are free to change.
    EXPECT_EQ(error.rfind(want, 0), 0u) << "got: " << error << "\nwant: " << want;
  }
}

TEST(ScriptParse, LinesOutOfFrameOrderAreRefused) {
  Script s;
  std::string error;
  EXPECT_FALSE(Script::Parse("{\"frame\":5,\"quit\":true}\n{\"frame\":5,\"quit\":true}\n{\"frame\":4,\"quit\":true}",
                             "s.jsonl", s, error));
  EXPECT_EQ(error, "s.jsonl line 3: frame 4 comes after frame 5 of line 2 (lines must be in frame order)");
}

TEST(HostOptionsParse, ReadsEveryOptionAndRefusesUnknownOnes) {
  const char* argv[] = {"pigmora",  "--headless", "--frames",     "12", "--seed", "7", "--data-dir", "d",
                        "--assets", "a",          "--events-log", "e",  "--log",  "l", "--language", "de",
                        "--script", "s",          "--render"};
  // The count must match the array above: 19 entries with the program name.
  auto r = ParseHostOptions(19, argv);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 12);
  EXPECT_EQ(r.options.seed, 7u);
  EXPECT_EQ(r.options.dataDir, "d");
  EXPECT_EQ(r.options.assetsDir, "a");
  EXPECT_EQ(r.options.eventsLog, "e");
  EXPECT_EQ(r.options.logFile, "l");
  EXPECT_EQ(r.options.language, "de");
  EXPECT_EQ(r.options.script, "s");
  EXPECT_TRUE(r.options.render);

  const char* bad[] = {"pigmora", "--headles"};
  // A near miss of a real option must not be guessed at; the message names it and shows the usage.
  r = ParseHostOptions(2, bad);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("--headles"), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("Usage: pigmora"), std::string::npos) << r.message;

  const char* badValue[] = {"pigmora", "--frames", "ten"};
  r = ParseHostOptions(3, badValue);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("--frames"), std::string::npos) << r.message;
}

TEST_F(HostTest, ProgramOptionsReachTheProgramBeforeSetupAndABadValueIsExitCode2) {
  std::vector<std::string> applied;
  bool setupSawValue = false;
  GameHooks hooks = RecordingGame();
  // The function returns an empty string to accept the value, or the text of the error to refuse
  // it.
  hooks.programOptions.push_back({"--level", "N", "Level to open", [&](const std::string& value) {
                                    applied.push_back(value);
                                    return value == "x" ? std::string("not a number: x") : std::string();
                                  }});
  // The first hook is copied before it is replaced, because the new one calls it; going through
  // the hooks object there would make it call itself.
  const auto setup = hooks.setup;
  hooks.setup = [&, setup](HostContext& host) {
    // Comparing the whole list proves that the option was applied once, with its value, before
    // setup ran.
    setupSawValue = applied == std::vector<std::string>{"4"};
    if (setup) setup(host);
  };
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "1", "--level", "4"}, hooks), kHostOk);
  EXPECT_TRUE(setupSawValue);

  applied.clear();
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "1"}, hooks), kHostOk);
  EXPECT_TRUE(applied.empty()) << "an option not given is not applied";

  // The two good runs have already raised the count, so the refused one is measured against its
  // value now.
  const int teardownsBefore = teardowns;
  EXPECT_EQ(RunPigmora({"--headless", "--level", "x"}, hooks), kHostUsage);
  EXPECT_EQ(teardowns, teardownsBefore) << "nothing ran";
  EXPECT_NE(HostUsage("pigmora-designer", hooks.programOptions).find("[--level N]"), std::string::npos);
  // The game itself has no such option.
  const char* argv[] = {"pigmora", "--level", "4"};
  EXPECT_FALSE(ParseHostOptions(3, argv).ok);
}

TEST_F(HostTest, UnknownOptionIsExitCode2) {
  EXPECT_EQ(RunPigmora({"--headless", "--nope"}, RecordingGame()), kHostUsage);
  EXPECT_EQ(teardowns, 0);
}

TEST_F(HostTest, MalformedScriptIsExitCode2BeforeAnythingRuns) {
  // The first line is good, so an empty record shows that the whole script is parsed before the
  // first frame, not line by line during the run.
  const fs::path script = WriteFile("malformed.jsonl", "{\"frame\":0,\"quit\":true}\n{\"frame\":1,\n");
  EXPECT_EQ(RunPigmora({"--headless", "--script", script.string()}, RecordingGame()), kHostUsage);
  EXPECT_TRUE(seen.empty());
  const fs::path order = WriteFile("order.jsonl", "{\"frame\":3,\"quit\":true}\n{\"frame\":1,\"quit\":true}\n");
  EXPECT_EQ(RunPigmora({"--headless", "--script", order.string()}, RecordingGame()), kHostUsage);
  EXPECT_TRUE(seen.empty());
}

TEST_F(HostTest, FramesStopTheRunCleanly) {
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "5"}, RecordingGame()), kHostOk);
  ASSERT_EQ(seen.size(), 5u);
  // Frames count from 0, so the last of five is 4.
  EXPECT_EQ(seen.rbegin()->first, 4);
  EXPECT_EQ(teardowns, 1);
}

TEST_F(HostTest, ScriptedPressAndReleaseReachInputOnTheirFrames) {
  const fs::path script = WriteFile("input.jsonl", R"({"frame":2,"press":[1,2]}
{"frame":3,"move":[2,3]}
{"frame":4,"release":[2,3]}
{"frame":6,"press":[108,192],"space":"screen"}
{"frame":6,"release":[108,192],"space":"screen"}
{"frame":7,"press":[0,0],"space":"world","button":1}
{"frame":7,"release":[0,0],"space":"world","button":1}
{"frame":8,"key":"Escape","action":"down"}
{"frame":10,"key":"Escape","action":"up"}
{"frame":11,"click":"MenuPage.btnPlay"}
{"frame":13,"key":"Escape","action":"tap"}
)");
  // Sixteen frames, 0 to 15, leave room after the last command, whose tap is released at frame 14.
  // ASSERT is used because the checks below mean nothing if the run failed.
  ASSERT_EQ(RunPigmora({"--headless", "--frames", "16", "--script", script.string()}, RecordingGame()), kHostOk);
  ASSERT_EQ(seen.size(), 16u);
  // World (1, 2) through the camera: 100 px a unit from the screen's centre.
  EXPECT_FALSE(seen[1].down);
  EXPECT_TRUE(seen[2].down);
  EXPECT_TRUE(seen[2].held);
  EXPECT_EQ(seen[2].pointer, (Vector2{640, 1160}));
  EXPECT_FALSE(seen[3].down);
  EXPECT_TRUE(seen[3].held);
  // World (2, 3) is 200 px right of and 300 px above the centre at (540, 960), which gives (740,
  // 1260).
  EXPECT_EQ(seen[3].pointer, (Vector2{740, 1260}));
  EXPECT_TRUE(seen[4].up);
  EXPECT_FALSE(seen[4].held);
  EXPECT_FALSE(seen[5].up);
  // Screen space: reference pixels, origin top-left.
  EXPECT_TRUE(seen[6].down);
  // Press and release fall in the same frame, and the game must see both; a click that short may
  // not be lost.
  EXPECT_TRUE(seen[6].up);
  // Scripts measure y down from the top while Input measures it up from the bottom, so 192 becomes
  // 1920 - 192 = 1728.
  EXPECT_EQ(seen[6].pointer, (Vector2{108, 1920 - 192}));
  EXPECT_TRUE(seen[7].rightDown);
  // Button 1 must not show as button 0, though both share the one pointer.
  EXPECT_FALSE(seen[7].down);
  EXPECT_EQ(seen[7].pointer, (Vector2{540, 960}));
  // Keys.
  EXPECT_TRUE(seen[8].keyDown);
  EXPECT_TRUE(seen[9].key);
  // On the frame after the press the key is still held, but its down flag has passed.
  EXPECT_FALSE(seen[9].keyDown);
  EXPECT_TRUE(seen[10].keyUp);
  EXPECT_FALSE(seen[10].key);
  // Click: press on the widget at frame 11, release at 12.
  EXPECT_TRUE(seen[11].down);
  EXPECT_FALSE(seen[11].up);
  EXPECT_EQ(seen[11].pointer, (Vector2{300, 400}));
  EXPECT_TRUE(seen[12].up);
  // The release lands on the same point as the press, so a widget sees both halves of the click.
  EXPECT_EQ(seen[12].pointer, (Vector2{300, 400}));
  // Tap: down at 13, up at 14.
  EXPECT_TRUE(seen[13].keyDown);
  EXPECT_TRUE(seen[14].keyUp);
}

TEST_F(HostTest, ClickOnAHiddenOrUnknownWidgetStopsTheRunWithExitCode3) {
  const fs::path script = WriteFile("hidden.jsonl", "{\"frame\":2,\"click\":\"MenuPage.btnHidden\"}\n");
  // The message is looked for on standard error itself, since SetUp has turned off the log's echo
  // there.
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "10", "--script", script.string()}, RecordingGame()),
            kHostScriptFailed);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("line 1"), std::string::npos) << err;
  EXPECT_NE(err.find("MenuPage.btnHidden is hidden"), std::string::npos) << err;
  // The click is resolved before frame 2 updates, so the failing frame is not recorded.
  EXPECT_EQ(seen.size(), 2u);  // frames 0 and 1 ran
  EXPECT_EQ(teardowns, 1);     // the game still shut down
}

TEST_F(HostTest, DumpHasTheHostPartAndTheGamePart) {
  const fs::path dump = Dir() / "dump.json";
  // An old dump would let the test pass without a new one being written.
  fs::remove(dump);
  const fs::path script = WriteFile(
      "dump.jsonl", "{\"frame\":3,\"dump\":\"" + dump.generic_string() + "\"}\n{\"frame\":4,\"quit\":true}\n");
  GameHooks hooks = RecordingGame();
  auto setup = hooks.setup;
  hooks.setup = [setup](HostContext& host) {
    // The first setup loads the scene, so the camera comes before Holder in the dump's list.
    setup(host);
    auto* holder = SceneObject::Create("Holder");
    holder->GetTransform().SetPosition({1.5f, -2, 0});
    auto* child = SceneObject::Create("Child", holder);
    child->SetActive(false);
    child->AddComponent<SpriteRenderer>();
    Device::Current().Vibrate();
    Device::Current().Vibrate();
    Device::Current().OpenLink("https://example.org/privacy");
  };
  ASSERT_EQ(RunPigmora({"--headless", "--frames", "100", "--script", script.string()}, hooks), kHostOk);
  // The quit lets its own frame finish, so frames 0 to 4 are recorded although 100 were allowed.
  EXPECT_EQ(seen.size(), 5u);  // quit after frame 4
  std::ifstream in(dump);
  ASSERT_TRUE(in);
  auto j = nlohmann::ordered_json::parse(in);
  EXPECT_EQ(j["frame"], 3);
  // Frame 3 is the fourth step, so the time is 4 / 60 s, written with six decimals.
  EXPECT_DOUBLE_EQ(j["time"].get<double>(), 0.066667);
  EXPECT_EQ(j["vibrations"], 2);
  EXPECT_EQ(j["openedLinks"], nlohmann::ordered_json::array({"https://example.org/privacy"}));
  EXPECT_EQ(j["quitRequested"], false);
  // Only objects without a parent are listed at the top; Child appears under Holder, even though
  // it is inactive.
  ASSERT_EQ(j["sceneObjects"].size(), 2u);
  EXPECT_EQ(j["sceneObjects"][0]["name"], "Main Camera");
  EXPECT_EQ(j["sceneObjects"][0]["components"], nlohmann::ordered_json::array({"Camera"}));
  const auto& holder = j["sceneObjects"][1];
  EXPECT_EQ(holder["name"], "Holder");
  EXPECT_EQ(holder["position"], nlohmann::ordered_json::array({1.5, -2.0, 0.0}));
  EXPECT_FALSE(holder["children"][0]["active"].get<bool>());
  EXPECT_EQ(holder["children"][0]["components"], nlohmann::ordered_json::array({"SpriteRenderer"}));
  EXPECT_EQ(j["game"]["level"], 3);
  // The order of the keys is part of the format. It can be checked because ordered_json keeps the
  // order of the file, where plain json would sort by name.
  const std::vector<std::string> keys = {"frame",         "time",         "vibrations", "openedLinks",
                                         "quitRequested", "sceneObjects", "game"};
  std::vector<std::string> got;
  for (auto it = j.begin(); it != j.end(); ++it) got.push_back(it.key());
  EXPECT_EQ(got, keys);
}

TEST_F(HostTest, ScreenshotOfAHeadlessFrameIsTheReferenceSize) {
  const fs::path shot = Dir() / "shot.png";
  fs::remove(shot);
  const fs::path script = WriteFile("shot.jsonl", "{\"frame\":1,\"screenshot\":\"" + shot.generic_string() + "\"}\n");
  GameHooks hooks = RecordingGame();
  auto setup = hooks.setup;
  hooks.setup = [setup](HostContext& host) {
    setup(host);
    // Main needs the camera that the first setup has just made, so that call has to come first.
    Camera::Main()->backgroundColor = {0, 0.5f, 1, 1};
  };
  // Rendering is not asked for, yet the frame with the screenshot has to be drawn.
  ASSERT_EQ(RunPigmora({"--headless", "--frames", "3", "--script", script.string()}, hooks), kHostOk);
  Image image;
  ASSERT_TRUE(Image::LoadPng(shot, image));
  EXPECT_EQ(image.width, 1080);
  EXPECT_EQ(image.height, 1920);
  // The scene holds nothing but a camera, so the pixel is background: 0.5 * 255 is 127.5, which
  // rounds to 128.
  EXPECT_EQ(image.At(10, 10), (Color32{0, 128, 255, 255}));
}

TEST_F(HostTest, QuitRequestedByTheGameEndsTheRunAfterTheFrame) {
  GameHooks hooks = RecordingGame();
  auto setup = hooks.setup;
  hooks.setup = [setup, this](HostContext& host) {
    setup(host);
    // Kept with the fixture's subscriptions so that teardown clears it, as the callback refers to
    // a host that lasts only for the run.
    subscriptions += Frames::Timer(0.1f, [&host] { host.runtime.RequestQuit(); });
  };
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "100"}, hooks), kHostOk);
  // The timer's 0.1 s is six steps of a sixtieth, and the frame that asks to quit is finished, so
  // frames 0 to 6 are seen.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(teardowns, 1);
}

TEST_F(HostTest, HostOptionsAreReadableByOtherModules) {
  GameHooks hooks;
  std::string dataDir, language, eventsLog;
  // The options are copied out while the host is running, since the test is about what other code
  // can read during a run. No teardown hook is set and no scene is loaded; the host must manage
  // without either.
  hooks.setup = [&](HostContext&) {
    dataDir = HostOptions::Current().dataDir;
    language = HostOptions::Current().language;
    eventsLog = HostOptions::Current().eventsLog;
  };
  EXPECT_EQ(RunPigmora(
                {"--headless", "--frames", "1", "--data-dir", "/tmp/x", "--language", "uk", "--events-log", "ev.jsonl"},
                hooks),
            kHostOk);
  EXPECT_EQ(dataDir, "/tmp/x");
  EXPECT_EQ(language, "uk");
  EXPECT_EQ(eventsLog, "ev.jsonl");
}

TEST_F(HostTest, SeedSeedsTheRunsRandomGenerator) {
  auto draw = [](const char* seed) {
    // Stays 0 if setup never runs, in which case both seeds would give the same value and the last
    // check below would fail.
    std::uint32_t value = 0;
    GameHooks hooks;
    // Takes the first number drawn in setup, before a frame can use the generator, so the seed
    // must be in force by then.
    hooks.setup = [&](HostContext& host) { value = host.runtime.GetRandom().Next(); };
    RunPigmora({"--headless", "--frames", "1", "--seed", seed}, hooks);
    return value;
  };
  EXPECT_EQ(draw("42"), draw("42"));
  EXPECT_NE(draw("42"), draw("43"));
}

}  // namespace

namespace {

// Binary mode keeps the bytes of a PNG as they are. A file that cannot be opened gives an empty
// string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A game whose picture and state depend on the random generator: particles fly in random
// directions and a sprite moves by a random step every frame.
GameHooks RandomGame(SubscriptionSet& subs) {
  GameHooks hooks;
  // The hooks refer to the caller's subscription set, so it has to outlive the run.
  hooks.setup = [&subs](HostContext& host) {
    host.scenes.RegisterScene("Main", [](Scene&) {
      auto* cam = SceneObject::Create("Main Camera");
      cam->GetTransform().SetPosition({0, 0, -10});
      cam->AddComponent<Camera>()->orthographicSize = 9.6f;
      auto* ps = SceneObject::Create("Sparks")->AddComponent<ParticleSystem>();
      ps->rateOverTime = 60;
      ps->startSpeed = ParticleSystem::MinMax(1.f, 4.f);
      ps->startLifetime = ParticleSystem::MinMax(0.5f, 1.5f);
      ps->startSize = ParticleSystem::MinMax(0.1f, 0.5f);
      ps->startColor = {1, 0.8f, 0.2f, 1};
      ps->gravityModifier = 0.3f;
      ps->sizeOverLifetime = true;
      auto* walker = SceneObject::Create("Walker")->AddComponent<SpriteRenderer>();
      // Four bytes a pixel, all 255, make an opaque white square of 8 by 8.
      std::vector<std::uint8_t> px(8 * 8 * 4, 255);
      walker->sprite = Sprite::Create(Texture::FromPixels(8, 8, px.data()), 8.f);
    });
    host.scenes.LoadScene("Main");
    subs += Frames::EveryUpdate([] {
      SceneObject* w = SceneObject::Find("Walker");
      Vector3 p = w->GetTransform().Position();
      // Two numbers are drawn on every update, so one extra or missing draw elsewhere from the
      // same generator would shift the walker's whole path and show up in the picture.
      p.x += Frames::Rng().Range(-0.1f, 0.1f);
      p.y += Frames::Rng().Range(-0.1f, 0.1f);
      w->GetTransform().SetPosition(p);
    });
    Automation::SetDumpProvider([](nlohmann::ordered_json& game) {
      auto* ps = SceneObject::Find("Sparks")->GetComponent<ParticleSystem>();
      game["particles"] = ps->ParticleCount();
      // The assignment returns the new array inside the dump, so the list is filled in place.
      // Adding further keys to the dump while this reference is in use could move the array, as
      // ordered_json stores its members in a vector.
      auto& list = game["positions"] = nlohmann::ordered_json::array();
      for (const Particle& p : ps->Particles()) list.push_back({p.position.x, p.position.y});
    });
  };
  hooks.teardown = [&subs](HostContext&) { subs.Clear(); };
  return hooks;
}

TEST_F(HostTest, TwoIdenticalRunsWriteIdenticalDumpsAndScreenshots) {
  auto run = [&](const std::string& name, const std::string& seed, bool renderAll) {
    const fs::path dir = Dir() / name;
    fs::create_directories(dir);
    // Each run writes to a folder of its own, so that its results can be compared with the others.
    // Both files are taken at frame 40, after two thirds of a second of random movement, and frame
    // 41 ends the run.
    const fs::path script =
        WriteFile(name + ".jsonl", "{\"frame\":40,\"screenshot\":\"" + (dir / "shot.png").generic_string() +
                                       "\"}\n{\"frame\":40,\"dump\":\"" + (dir / "dump.json").generic_string() +
                                       "\"}\n{\"frame\":41,\"quit\":true}\n");
    SubscriptionSet subs;
    std::vector<std::string> args = {"--headless", "--seed", seed, "--script", script.string()};
    if (renderAll) args.push_back("--render");
    EXPECT_EQ(RunPigmora(args, RandomGame(subs)), kHostOk);
    return std::make_pair(ReadAll(dir / "dump.json"), ReadAll(dir / "shot.png"));
  };
  const auto a = run("det-a", "5", false);
  const auto b = run("det-b", "5", false);
  const auto c = run("det-c", "6", false);
  const auto d = run("det-d", "5", true);
  // Two empty texts would compare as equal, so both files must have content before the comparisons
  // count for anything.
  ASSERT_FALSE(a.first.empty());
  ASSERT_FALSE(a.second.empty());
  EXPECT_EQ(a.first, b.first);
  EXPECT_EQ(a.second, b.second);
  // Another seed must change both results; without this, a game that ignored the generator would
  // pass the checks above.
  EXPECT_NE(a.first, c.first);
  EXPECT_NE(a.second, c.second);
  // Drawing every frame changes nothing of the state or the picture.
  EXPECT_EQ(a.first, d.first);
  EXPECT_EQ(a.second, d.second);
  EXPECT_NE(a.first.find("\"particles\""), std::string::npos);
}

}  // namespace

// Ten frames are run and counting starts at frame 3, so frames 3 to 9 make the seven named in the
// table's heading. The option only chooses what is counted; the run is as long as before.
TEST_F(HostTest, FrameStatsWriteOneTableOfTheCountedFrames) {
  const fs::path table = Dir() / "frame-stats.txt";
  fs::remove(table);
  ASSERT_EQ(RunPigmora({"--headless", "--render", "--frames", "10", "--frame-stats", table.string(),
                        "--frame-stats-from", "3"},
                       RecordingGame()),
            kHostOk);
  std::ifstream in(table);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find(", 7 frames (ms)"), std::string::npos) << text.str();
  // Each name is searched for with the line break before it and a space after it, so it has to be
  // the first word of a row and not part of the heading or of a longer name.
  for (const char* row : {"\nframe ", "\nstreams ", "\nphysics ", "\nrender ", "\npresent ", "\nother "})
    EXPECT_NE(text.str().find(row), std::string::npos) << row << " in\n" << text.str();

  // A file that cannot be written is a bad command line: nothing runs.
  const fs::path nowhere = Dir() / "no-such-folder" / "stats.txt";
  EXPECT_EQ(RunPigmora({"--headless", "--frames", "2", "--frame-stats", nowhere.string()}, RecordingGame()),
            kHostUsage);
  // The one teardown is that of the first run, so the refused run got as far as neither setup nor
  // teardown.
  EXPECT_EQ(teardowns, 1);
  const char* negative[] = {"pigmora", "--frame-stats", "f", "--frame-stats-from", "-1"};
  EXPECT_FALSE(ParseHostOptions(5, negative).ok);
}
