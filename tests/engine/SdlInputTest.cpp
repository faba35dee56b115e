// SDL keys and buttons to the engine's codes, and SDL events into Input and AppLifecycle.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/runtime/Subscription.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"

using namespace Engine;

namespace {

// Walks the key table one press at a time; keys outside it get a fixed "nothing" answer rather
// than a cast of the SDL number.
TEST(SdlInput, MapsTheKeysTheGameReads) {
  EXPECT_EQ(KeyCodeFromSdl(SDLK_o), KeyCode::O);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_c), KeyCode::C);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_s), KeyCode::S);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_l), KeyCode::L);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_d), KeyCode::D);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_ESCAPE), KeyCode::Escape);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_LEFT), KeyCode::LeftArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_RIGHT), KeyCode::RightArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_UP), KeyCode::UpArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_DOWN), KeyCode::DownArrow);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_1), KeyCode::Alpha1);
  EXPECT_EQ(KeyCodeFromSdl(SDLK_7), KeyCode::Alpha7);
  // The keypad digit and the digit of the top row end in the same code, so game code reading
  // Alpha7 hears both.
  EXPECT_EQ(KeyCodeFromSdl(SDLK_KP_7), KeyCode::Alpha7);
  // A key without an engine code gives None.
  EXPECT_EQ(KeyCodeFromSdl(SDLK_F1), KeyCode::None);
  // SDL counts left, middle, right as 1, 2, 3 while the engine has left 0 and right 1, so
  // subtracting one would be wrong: right is 3 in SDL and 1 here. A button without a number gives
  // -1.
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
  EXPECT_EQ(MouseButtonFromSdl(SDL_BUTTON_X1), -1);
}

TEST(SdlInput, EventsReachInputAndTheLifeCycle) {
  // Input and AppLifecycle are shared by the whole process, so state is cleared here and again at
  // the end.
  Input::Current() = Input();
  AppLifecycle::Current().Reset();
  // Stands in for the window-to-canvas mapping: doubles and flips y, so the click at (10, 20)
  // becomes (20, 1920 - 40) = (20, 1880).
  auto identity = [](Vector2 p) { return Vector2{p.x * 2, 1920 - p.y * 2}; };
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_s;
  FeedSdlEvent(e, identity);
  e.key.repeat = 1;  // auto-repeat is not a new press
  FeedSdlEvent(e, identity);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 10;
  e.button.y = 20;
  FeedSdlEvent(e, identity);
  Input::Current().Latch();
  EXPECT_TRUE(Input::Current().GetKeyDown(KeyCode::S));
  EXPECT_TRUE(Input::Current().GetMouseButtonDown(1));
  EXPECT_EQ(Input::Current().MousePosition(), (Vector2{20, 1880}));

  // The callbacks hold references to these, so they are declared before the subscriptions and
  // outlive them.
  bool paused = false, resumed = false;
  std::vector<bool> focus;
  Engine::SubscriptionSet subscriptions;
  subscriptions += AppLifecycle::Current().Paused().Add([&] { paused = true; });
  subscriptions += AppLifecycle::Current().Resumed().Add([&] { resumed = true; });
  subscriptions += AppLifecycle::Current().FocusChanged().Add([&](bool f) { focus.push_back(f); });
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  FeedSdlEvent(e, identity);
  // No key-up or button-up event was fed, so the releases read after this latch can come only from
  // the lost focus.
  Input::Current().Latch();
  // Losing focus lets go of everything held.
  EXPECT_TRUE(Input::Current().GetKeyUp(KeyCode::S));
  EXPECT_TRUE(Input::Current().GetMouseButtonUp(1));
  e.window.event = SDL_WINDOWEVENT_MINIMIZED;
  FeedSdlEvent(e, identity);
  e.window.event = SDL_WINDOWEVENT_RESTORED;
  FeedSdlEvent(e, identity);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  FeedSdlEvent(e, identity);
  EXPECT_TRUE(paused);
  EXPECT_TRUE(resumed);
  // Exactly two reports: minimizing and restoring drive pause and resume but must not add focus
  // changes.
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  e = {};
  e.type = SDL_QUIT;
  EXPECT_TRUE(FeedSdlEvent(e, identity).quit);
  AppLifecycle::Current().Reset();
  Input::Current() = Input();
}

}  // namespace
