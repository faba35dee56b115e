/*
 * Runs NetChecker against loopback servers and judges it by two outputs: the static NetCheck flag
 * and the "Internet status" log lines, which the fixture's listener collects. A test writes the
 * settings first, then adds the checker, then runs frames until enough lines have come. The wait
 * between probes is counted in frame time, so thirty seconds go by as fast as the frames can be
 * run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendFixture.h"
#include "backend/LoopbackHttpServer.h"
#include "backend/NetChecker.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

using namespace Tovik::Pigmora;
using namespace BackendTest;

namespace {

class NetCheckerTest : public BackendFixture {
 protected:
  NetCheckerTest() {
    // Both values are static and would carry over from the test before.
    NetChecker::instance = nullptr;
    NetChecker::NetCheck = false;
    Engine::Log::SetEchoToStderr(false);
    _listener = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) {
      // Other log lines are ignored, so the size of lines is the number of finished probes.
      if (line.rfind("Internet status", 0) == 0) lines.emplace_back(line);
    });
    scenes.RegisterScene("First", nullptr);
    scenes.RegisterScene("Second", nullptr);
    scenes.LoadScene("First");
  }
  ~NetCheckerTest() override {
    // The listener holds this fixture's address, so it has to go before lines is destroyed.
    Engine::Log::RemoveListener(_listener);
    Engine::Log::SetEchoToStderr(true);
  }

  NetChecker* AddChecker(const char* name) { return Engine::SceneObject::Create(name)->AddComponent<NetChecker>(); }
  // The count is the total since lines was last cleared, not the number of new ones.
  bool WaitForLines(std::size_t count) {
    return RunUntil([&] { return lines.size() >= count; });
  }
  // Frame time that stays below the 30 s wait of every cycle that has just logged.
  void RunLessThanAPeriod() { RunFrames(60 * 29); }

  Engine::SceneManager scenes{runtime};
  std::vector<std::string> lines;

 private:
  int _listener = 0;
};

TEST_F(NetCheckerTest, TheProbeOutcomeGoesToNetCheckAndTheLog) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Reply reply;
    bool reachable;
  };
  const std::vector<Case> cases = {
      {"a page that answers", {200, "OK", "<html></html>"}, true},
      {"a page that fails", {503, "Service Unavailable", ""}, false},
      {"a server that never answers", {200, "OK", "", true}, false},
      {"a page that never ends", {200, "OK", "", false, true}, true},
  };
  for (const auto& c : cases) {
    lines.clear();
    LoopbackHttpServer server(c.reply);
    // The short timeout keeps the case of the silent server to about 0.3 s.
    UseSettings(server.Root(), server.Root(), 0.3);
    // Starts from the opposite of the expected value, so a probe that never wrote the flag would
    // fail the check.
    NetChecker::NetCheck = !c.reachable;
    NetChecker* checker = AddChecker(c.name);
    ASSERT_TRUE(WaitForLines(1)) << c.name;
    EXPECT_EQ(lines, std::vector<std::string>{c.reachable ? "Internet status = True" : "Internet status = False"})
        << c.name;
    EXPECT_EQ(NetChecker::NetCheck, c.reachable) << c.name;
    // The checker has to go before the next round: while instance is taken, a further checker
    // removes itself, and the old cycle could log into the next case.
    Engine::SceneObject::DestroyImmediate(&checker->Object());
    EXPECT_EQ(NetChecker::instance, nullptr);
    // The probe reads the status alone: an answer without end is not read past its head.
    EXPECT_LT(server.EndlessBytesSent(), std::size_t{16} << 20) << c.name;
  }
}

// The settings accept any timeout above 0; one far beyond what the HTTP client's milliseconds
// can hold still makes an ordinary probe (under the sanitizers the conversion was a fault).
TEST_F(NetCheckerTest, AProbeTimeoutOfAnyLengthStillProbes) {
  LoopbackHttpServer server({200, "OK", "<html></html>"});
  // to_string writes this value out as 31 digits and six decimals, which is still a plain JSON
  // number.
  UseSettings(server.Root(), server.Root(), 1e30);
  AddChecker("long timeout");
  ASSERT_TRUE(WaitForLines(1));
  EXPECT_EQ(lines, std::vector<std::string>{"Internet status = True"});
}

TEST_F(NetCheckerTest, AnUnreachableAddressReadsFalseAndIsProbedAgainEveryThirtySeconds) {
  const std::string closed = "http://127.0.0.1:" + std::to_string(LoopbackHttpServer::ClosedPort()) + "/";
  UseSettings(closed, closed);
  NetChecker::NetCheck = true;
  AddChecker("NetChecker");
  ASSERT_TRUE(WaitForLines(1));
  EXPECT_FALSE(NetChecker::NetCheck);
  // 60 * 29 = 1740 frames make 29 s, one short of the next probe, so the count must still be one.
  RunLessThanAPeriod();
  EXPECT_EQ(lines.size(), 1u);
  ASSERT_TRUE(WaitForLines(2));
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(lines, (std::vector<std::string>{"Internet status = False", "Internet status = False"}));
}

TEST_F(NetCheckerTest, EachCheckNetAddsACycleThatRepeatsItself) {
  LoopbackHttpServer server({200, "OK", "ok"});
  UseSettings(server.Root(), server.Root());
  NetChecker* checker = AddChecker("NetChecker");
  runtime.RunFrame();  // Start: the first cycle
  // Each call starts a cycle beside the one from Start, so 1 + 2 = 3 lines come per period.
  checker->CheckNet();
  checker->CheckNet();
  ASSERT_TRUE(WaitForLines(3));
  RunLessThanAPeriod();
  EXPECT_EQ(lines.size(), 3u);
  // Three cycles, each probing once per period.
  ASSERT_TRUE(WaitForLines(6));
  RunLessThanAPeriod();
  EXPECT_EQ(lines.size(), 6u);
  // Six lines and six connections: no probe was made without being logged.
  EXPECT_EQ(server.Connections(), 6);
}

TEST_F(NetCheckerTest, ASecondCheckerInALaterSceneRemovesItselfAndTheFirstKeepsProbing) {
  LoopbackHttpServer server({200, "OK", "ok"});
  UseSettings(server.Root(), server.Root());
  NetChecker* first = AddChecker("NetChecker");
  ASSERT_TRUE(WaitForLines(1));
  scenes.LoadScene("Second");
  Engine::SceneObject* secondObject = Engine::SceneObject::Create("NetChecker (2)");
  secondObject->AddComponent<NetChecker>();
  runtime.RunFrame();
  // One frame is enough for the second checker to be gone. Its object stays, which is why it can
  // still be asked for the component.
  EXPECT_EQ(secondObject->GetComponent<NetChecker>(), nullptr);
  EXPECT_EQ(NetChecker::instance, first);
  ASSERT_NE(Engine::SceneObject::Find("NetChecker"), nullptr);  // survived the scene load
  RunLessThanAPeriod();
  EXPECT_EQ(lines.size(), 1u);  // the second never probed
  ASSERT_TRUE(WaitForLines(2));
  RunLessThanAPeriod();
  EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
