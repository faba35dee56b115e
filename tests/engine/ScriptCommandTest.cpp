// Script commands a game adds under its own key: read with the script, checked then, run
// before frame F and each later frame until done, queueing input through Engine::Input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/Script.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// "drag": [n] presses in frame F, holds for n frames, releases in frame F + n.
CustomScriptCommands DragCommand(std::vector<int>* started = nullptr) {
  CustomScriptCommand drag;
  // Runs while the script is parsed. The text returned is the complaint, which the parser puts
  // behind the file, line and key.
  drag.check = [](const nlohmann::json& value) -> std::string {
    // The type test must come first, because get<int> throws on a value such as a string.
    return value.is_number_integer() && value.get<int>() > 0 ? "" : "must be a number of frames";
  };
  // Runs when the command's frame is reached, not at parsing. The pointer is copied into the
  // lambda, so the vector must outlive the run.
  drag.start = [started](const nlohmann::json& value) -> CustomScriptCommand::Step {
    const int frames = value.get<int>();
    // 99 passes the check on purpose, which gives the tests a command that fails only once it
    // starts.
    if (frames == 99) throw std::runtime_error("nothing to drag");
    if (started) started->push_back(frames);
    // k counts frames from 0, and returning true asks for another call in the next frame. For 3
    // frames from frame 5, k = 0 presses in frame 5, 1 and 2 move the pointer, and 3 releases in
    // frame 8 and ends the command.
    return [frames](int k) {
      Input::Current().QueuePointer({10.f * k, 0});
      if (k == 0) Input::Current().QueueMouseButton(0, true);
      if (k == frames) Input::Current().QueueMouseButton(0, false);
      return k < frames;
    };
  };
  return {{"drag", drag}};
}

TEST(CustomScriptCommandParse, TheGamesKeysAreCommandsAndTheirValuesAreChecked) {
  const CustomScriptCommands custom = DragCommand();
  Script s;
  std::string error;
  ASSERT_TRUE(Script::Parse("{\"frame\":3,\"drag\":4}\n{\"frame\":9,\"quit\":true}", "s.jsonl", s, error, &custom))
      << error;
  ASSERT_EQ(s.commands.size(), 2u);
  EXPECT_EQ(s.commands[0].kind, ScriptCommand::Kind::Custom);
  EXPECT_EQ(s.commands[0].custom, "drag");
  EXPECT_EQ(s.commands[0].value, 4);

  const std::pair<const char*, const char*> cases[] = {
      {"{\"frame\":0,\"drag\":0}", "s.jsonl line 1: \"drag\": must be a number of frames"},
      {"{\"frame\":0,\"drag\":2,\"space\":\"world\"}", "s.jsonl line 1: \"space\" does not go with \"drag\""},
      {"{\"frame\":0,\"drag\":2,\"quit\":true}", "s.jsonl line 1: one command per line"},
  };
  for (const auto& [text, want] : cases) {
    EXPECT_FALSE(Script::Parse(text, "s.jsonl", s, error, &custom)) << text;
    // rfind from position 0 finds only a match at the very start, so the message may go on after
    // the wanted text.
    EXPECT_EQ(error.rfind(want, 0), 0u) << "got: " << error << "\nwant: " << want;
  }
  // Without the game's commands the key is unknown.
  EXPECT_FALSE(Script::Parse("{\"frame\":0,\"drag\":2}", "s.jsonl", s, error));
  EXPECT_EQ(error, "s.jsonl line 1: unknown field \"drag\"");
}

class CustomScriptCommandRun : public ::testing::Test {
 protected:
  // The echo setting is global, so TearDown switches it on again for later tests.
  void SetUp() override { Log::SetEchoToStderr(false); }
  void TearDown() override { Log::SetEchoToStderr(true); }

  // Runs a complete headless host on the script and returns its exit code. The limit of 30 frames
  // lies well past the last scripted frame.
  int Run(const std::string& script, std::vector<int>* started = nullptr) {
    // One file per test: ctest runs the tests of this program side by side.
    const fs::path dir = fs::path(PIGMORA_BINARY_DIR) / "test-output" / "script-commands";
    fs::create_directories(dir);
    const fs::path file =
        dir / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
    std::ofstream(file) << script;
    GameHooks hooks;
    hooks.scriptCommands = DragCommand(started);
    hooks.setup = [this](HostContext& host) {
      host.scenes.RegisterScene("Main", nullptr);
      host.scenes.LoadScene("Main");
      subscriptions += Frames::EveryUpdate([this] {
        const Input& in = Input::Current();
        if (in.GetMouseButtonDown(0)) downs.push_back(Frames::FrameCount());
        if (in.GetMouseButtonUp(0)) ups.push_back(Frames::FrameCount());
        // Positions are kept only for frames in which the button is held.
        if (in.GetMouseButton(0)) pointer[Frames::FrameCount()] = in.MousePosition().x;
      });
    };
    // The set belongs to the fixture and outlives the host, so its handlers are ended at teardown.
    // Clear, unlike Dispose, leaves the set usable.
    hooks.teardown = [this](HostContext&) { subscriptions.Clear(); };
    std::vector<std::string> args = {"pigmora", "--headless", "--frames", "30", "--script", file.string()};
    std::vector<char*> argv;
    // argv points into the strings of `args`, which must not be changed or resized until RunHost
    // returns.
    for (auto& a : args) argv.push_back(a.data());
    return RunHost(static_cast<int>(argv.size()), argv.data(), hooks);
  }

  SubscriptionSet subscriptions;
  std::vector<std::int64_t> downs, ups;
  std::map<std::int64_t, float> pointer;
};

TEST_F(CustomScriptCommandRun, StepsQueueInputFrameByFrameUntilDone) {
  std::vector<int> started;
  ASSERT_EQ(Run("{\"frame\":5,\"drag\":3}\n{\"frame\":12,\"drag\":1}\n", &started), kHostOk);
  EXPECT_EQ(started, (std::vector<int>{3, 1}));
  EXPECT_EQ(downs, (std::vector<std::int64_t>{5, 12}));
  // A press in frame F with length n is released in F + n: 5 + 3 = 8 and 12 + 1 = 13.
  EXPECT_EQ(ups, (std::vector<std::int64_t>{8, 13}));
  EXPECT_EQ(pointer[5], 0.f);
  EXPECT_EQ(pointer[6], 10.f);
  EXPECT_EQ(pointer[7], 20.f);
}

TEST_F(CustomScriptCommandRun, AFailingStartStopsTheScriptWithItsLine) {
  EXPECT_EQ(Run("{\"frame\":0,\"drag\":2}\n{\"frame\":4,\"drag\":99}\n"), kHostScriptFailed);
  // The first drag had begun normally; the failing one in frame 4 must add no press.
  EXPECT_EQ(downs, std::vector<std::int64_t>{0});
}

}  // namespace
