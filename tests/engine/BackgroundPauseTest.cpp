// The windowed host's hold while the app is out of sight, fed by SDL's window and app events.
// (WindowedTest.cpp runs the real host under a virtual display.)
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/host/BackgroundPause.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"
#include "engine/platform/SdlInput.h"
#include "engine/runtime/Runtime.h"

using namespace Engine;

namespace {

SDL_Event WindowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event AppEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST(BackgroundPause, HoldsFromHiddenOrBackgroundUntilShownAndFocusAloneHoldsNothing) {
  const struct {
    const char* what;
    SDL_Event event;
    bool holds;
  } steps[] = {
      {"focus lost, window in sight", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
      {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true},
      {"focus regained while minimised", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
      {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), false},
      {"hidden", WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
      {"hidden again", WindowEvent(SDL_WINDOWEVENT_HIDDEN), true},
      {"shown", WindowEvent(SDL_WINDOWEVENT_SHOWN), false},
      {"app to the background", AppEvent(SDL_APP_WILLENTERBACKGROUND), true},
      {"app back in front", AppEvent(SDL_APP_DIDENTERFOREGROUND), false},
  };
  AppLifecycle& lifecycle = AppLifecycle::Current();
  lifecycle.Reset();
  Input::Current() = Input();
  Runtime runtime;
  AudioSystem audio(runtime, AudioMode::Silent);
  {
    BackgroundPause pause(lifecycle, audio);
    EXPECT_FALSE(pause.Holds());
    for (const auto& step : steps) {
      FeedSdlEvent(step.event, [](Vector2 p) { return p; });
      EXPECT_EQ(pause.Holds(), step.holds) << step.what;
      EXPECT_EQ(audio.IsPaused(), step.holds) << step.what;
    }
    FeedSdlEvent(WindowEvent(SDL_WINDOWEVENT_HIDDEN), [](Vector2 p) { return p; });
  }
  // Gone while held (the run ended in the background): the sound is let go.
  EXPECT_FALSE(audio.IsPaused());
  lifecycle.Reset();
  Input::Current() = Input();
}

}  // namespace
