/*
 * Runs the input manager through whole frames: a test queues key events, runs one frame and
 * compares the callbacks that fired, in order, with a list of strings. The fixture subscribes the
 * latching of the key state to the Input phase before it calls the manager's Init, so queued
 * events become current state ahead of the manager's walk. Key state is global, so it is cleared
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/InputManager.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Runtime.h"

using namespace Tovik::Pigmora;
using Engine::KeyCode;

namespace {

class InputManagerTest : public ::testing::Test {
 protected:
  InputManagerTest() {
    Engine::Input::Current().Reset();
    Engine::Input::Current().Latch();
    _latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    input.Init();
  }
  ~InputManagerTest() override {
    // Undone in the reverse order of the constructor, while the runtime is still alive.
    input.Dispose();
    _latch.Dispose();
    Engine::Input::Current().Reset();
    Engine::Input::Current().Latch();
  }

  // A handler for `key` that writes "<name> up/down/held" into the log.
  int Register(KeyCode key, const std::string& name) {
    // The callback order is up, down, held. The name is captured by value because the callbacks
    // outlive this call.
    return contract.RegisterKeyboardInputHandler(
        key, [this, name] { log.push_back(name + " up"); }, [this, name] { log.push_back(name + " down"); },
        [this, name] { log.push_back(name + " held"); });
  }
  // What the frame called, with the events queued before it as the host queues them.
  std::vector<std::string> Frame(std::vector<std::pair<KeyCode, bool>> events = {}) {
    for (auto [key, down] : events) Engine::Input::Current().QueueKey(key, down);
    log.clear();
    runtime.RunFrame();
    return log;
  }

  Engine::Runtime runtime;
  InputManager input;
  IInputManager& contract = input;
  std::vector<std::string> log;

 private:
  Engine::Subscription _latch;
};

using Calls = std::vector<std::string>;

// The key is already up when the frame looks at it, so there is no "held" entry. The empty second
// frame shows that both edges last for one frame only.
TEST_F(InputManagerTest, AKeyPressedAndReleasedInOneFrameCallsUpBeforeDown) {
  Register(KeyCode::Escape, "esc");
  EXPECT_EQ(Frame({{KeyCode::Escape, true}, {KeyCode::Escape, false}}), (Calls{"esc up", "esc down"}));
  EXPECT_EQ(Frame(), Calls{});
}

TEST_F(InputManagerTest, HeldUpAndDownFollowTheKeyAcrossFramesInRegistrationOrder) {
  Register(KeyCode::A, "a");
  Register(KeyCode::Space, "space");
  Register(KeyCode::A, "a2");
  // Each handler finishes its held and down calls before the next one starts. A key that stays
  // down gives only "held" in later frames, and the frame that releases it gives only "up".
  EXPECT_EQ(Frame({{KeyCode::A, true}}), (Calls{"a held", "a down", "a2 held", "a2 down"}));
  EXPECT_EQ(Frame({{KeyCode::Space, true}}), (Calls{"a held", "space held", "space down", "a2 held"}));
  EXPECT_EQ(Frame({{KeyCode::A, false}}), (Calls{"a up", "space held", "a2 up"}));
}

TEST_F(InputManagerTest, HandlerNumbersAreNeverReused) {
  EXPECT_EQ(Register(KeyCode::A, "a"), 0);
  EXPECT_EQ(Register(KeyCode::B, "b"), 1);
  // The next number is 2, not the freed 0, so an old number can never remove someone else's
  // handler.
  contract.UnregisterKeyboardInputHandler(0);
  EXPECT_EQ(Register(KeyCode::C, "c"), 2);
  contract.UnregisterKeyboardInputHandler(7);  // unknown: nothing
  EXPECT_EQ(input.HandlerCount(), 2u);
  EXPECT_EQ(Frame({{KeyCode::A, true}, {KeyCode::B, true}}), (Calls{"b held", "b down"}));
}

TEST_F(InputManagerTest, OmittedCallbacksAreSkipped) {
  contract.RegisterKeyboardInputHandler(KeyCode::Return, {}, [this] { log.push_back("down"); });
  EXPECT_EQ(Frame({{KeyCode::Return, true}}), Calls{"down"});
  EXPECT_EQ(Frame({{KeyCode::Return, false}}), Calls{});
}

// The first callback captures `second` by reference because its number is known only after the
// first handler is registered.
TEST_F(InputManagerTest, ACallbackMayRegisterAndUnregisterDuringTheWalk) {
  int second = -1;
  contract.RegisterKeyboardInputHandler(KeyCode::A, {}, [&] {
    log.push_back("first down");
    contract.UnregisterKeyboardInputHandler(second);
    contract.RegisterKeyboardInputHandler(KeyCode::A, {}, [&] { log.push_back("late down"); });
  });
  second = Register(KeyCode::A, "second");
  // The removed handler is not called; the new one waits for the next frame.
  EXPECT_EQ(Frame({{KeyCode::A, true}}), Calls{"first down"});
  EXPECT_EQ(input.HandlerCount(), 2u);
  // Release and press in one frame make a new down edge. The first callback then adds another late
  // handler, which also waits, so "late down" appears once.
  EXPECT_EQ(Frame({{KeyCode::A, false}, {KeyCode::A, true}}), (Calls{"first down", "late down"}));
}

}  // namespace
