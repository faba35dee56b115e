/*
 * Checks how MobileKeyboardManager opens, replaces and hides the touch keyboard and when it raises
 * its done and cancelled events. The fixture swaps the backend of the process-wide TextInput for
 * two counters and puts the SDL one back afterwards, so no test switches real text input.
 * Hand-made SDL events go through FeedSdlTextInputEvent, and the result is read from the current
 * keyboard. Calls are made through the interface, while state is read from the same object by its
 * concrete type.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/runtime/Subscription.h"
#include "core/MobileKeyboardManager.h"
#include "engine/platform/SdlTextInput.h"
#include "engine/platform/TextInput.h"

using namespace Tovik::Pigmora;
using Engine::TouchScreenKeyboard;

namespace {

class MobileKeyboardManagerTest : public ::testing::Test {
 protected:
  MobileKeyboardManagerTest() {
    // Count the platform's text input switching instead of calling SDL.
    starts = stops = 0;
    // The backend functions capture nothing, which works because the counters are static. Being
    // static they also keep their values between tests, hence the reset above.
    Engine::TextInput::Current().SetBackend({[] { ++starts; }, [] { ++stops; }});
    subscriptions += keyboards.KeyboardDoneEvent().Add([this] { events.push_back("done"); });
    subscriptions += keyboards.KeyboardCanceledEvent().Add([this] { events.push_back("cancelled"); });
  }
  ~MobileKeyboardManagerTest() override {
    // Both flags are false, so a keyboard left open closes without raising events. This comes
    // before the backend is restored, so that any stop still goes to the counter and not to SDL.
    keyboards.HideKeyboard(false, false);
    Engine::TextInput::Current().SetBackend(Engine::TextInput::SdlBackend());
  }

  static SDL_Event TextEvent(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds a fixed array, so sizeof gives its full capacity; longer text would be cut
    // and still end in a null.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
  }
  static SDL_Event KeyEvent(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    return event;
  }

  MobileKeyboardManager keyboards;
  // Default arguments are chosen by the static type, so calls through this reference use the
  // defaults declared in the interface.
  IMobileKeyboardManager& contract = keyboards;
  std::vector<std::string> events;
  static inline int starts = 0;
  static inline int stops = 0;
  Engine::SubscriptionSet subscriptions;
};

TEST_F(MobileKeyboardManagerTest, HideKeyboardRaisesDoneThenCancelledOnlyWithAKeyboardOpen) {
  contract.HideKeyboard(true, true);
  EXPECT_TRUE(events.empty());

  contract.DrawKeyboard("name");
  // With both flags set, done comes before cancelled. The call also clears the current keyboard,
  // which is why the same call further down raises nothing.
  contract.HideKeyboard(true, true);
  EXPECT_EQ(events, (std::vector<std::string>{"done", "cancelled"}));
  EXPECT_EQ(keyboards.CurrentKeyboard(), nullptr);
  EXPECT_FALSE(Engine::TextInput::Current().IsActive());

  events.clear();
  contract.HideKeyboard(true, true);
  EXPECT_TRUE(events.empty());
}

TEST_F(MobileKeyboardManagerTest, TheKeyboardTakesTheOptionsAndTheTextTypedThroughTheHostPump) {
  // The first flag hides the input field; those after the type are autocorrection off, multi-line
  // off and secure on. Alert and placeholder are left to their defaults.
  contract.DrawKeyboard("Pig", true, Engine::TouchScreenKeyboardType::EmailAddress, false, false, true);
  const TouchScreenKeyboard* keyboard = keyboards.CurrentKeyboard();
  ASSERT_NE(keyboard, nullptr);
  EXPECT_TRUE(TouchScreenKeyboard::HideInput());
  EXPECT_EQ(keyboard->GetSettings().type, Engine::TouchScreenKeyboardType::EmailAddress);
  EXPECT_FALSE(keyboard->GetSettings().autocorrection);
  EXPECT_TRUE(keyboard->GetSettings().secure);
  EXPECT_FALSE(keyboard->GetSettings().alert);
  EXPECT_EQ(keyboard->GetSettings().textPlaceholder, "");
  EXPECT_EQ(starts, 1);

  // The two escaped bytes are one UTF-8 letter, so the text grows from 3 bytes to 6. Backspace
  // must take both bytes of that letter, leaving the 4 bytes of "Pigm".
  EXPECT_TRUE(Engine::FeedSdlTextInputEvent(TextEvent("m\xC3\xB6")));
  EXPECT_EQ(keyboard->Text(), "Pigm\xC3\xB6");
  Engine::FeedSdlTextInputEvent(KeyEvent(SDLK_BACKSPACE));  // one letter, two bytes
  EXPECT_EQ(keyboard->Text(), "Pigm");
  Engine::FeedSdlTextInputEvent(KeyEvent(SDLK_RETURN));
  EXPECT_EQ(keyboard->GetStatus(), TouchScreenKeyboard::Status::Done);
  EXPECT_FALSE(keyboard->Active());
  EXPECT_EQ(stops, 1);
  // Enter finishes the platform keyboard; only HideKeyboard raises the service's events.
  EXPECT_TRUE(events.empty());
}

TEST_F(MobileKeyboardManagerTest, DrawingAgainReplacesTheOpenKeyboard) {
  contract.DrawKeyboard("first");
  contract.DrawKeyboard("second", false, Engine::TouchScreenKeyboardType::Default, true, true);
  // HideInput is a static setting, so the second call has to set it again and not inherit a value
  // from an earlier keyboard.
  EXPECT_FALSE(TouchScreenKeyboard::HideInput());
  EXPECT_EQ(keyboards.CurrentKeyboard()->Text(), "second");
  EXPECT_TRUE(keyboards.CurrentKeyboard()->Active());
  // Multi-line: enter types a line break; Escape cancels.
  Engine::FeedSdlTextInputEvent(KeyEvent(SDLK_RETURN));
  EXPECT_EQ(keyboards.CurrentKeyboard()->Text(), "second\n");
  Engine::FeedSdlTextInputEvent(KeyEvent(SDLK_ESCAPE));
  // Cancelling ends the input but keeps the keyboard object, so its status can still be read until
  // HideKeyboard drops it.
  EXPECT_EQ(keyboards.CurrentKeyboard()->GetStatus(), TouchScreenKeyboard::Status::Canceled);
  // Nothing open: text is not taken.
  EXPECT_FALSE(Engine::FeedSdlTextInputEvent(TextEvent("x")));
}

}  // namespace
