#pragma once
// Window and input glue between SDL and the engine: SDL keys and mouse buttons to the
// engine's codes, and one SDL event fed into Engine::Input and Engine::AppLifecycle.
//
// Mouse buttons: left (and a touch, which SDL turns into a left-button mouse event) is the
// primary button 0, right the secondary 1, middle 2. Window points map to logical-screen
// pixels (origin bottom-left, y up) through the letterbox by the caller's function.

#include <functional>

#include "engine/platform/KeyCode.h"
#include "engine/runtime/Math.h"

union SDL_Event;

namespace Engine {

// KeyCode::None for keys the game does not read.
KeyCode KeyCodeFromSdl(int sdlKeycode);
// -1 for buttons the game does not read.
int MouseButtonFromSdl(int sdlButton);

struct SdlEventResult {
  bool quit = false;
};

// Feeds one event: keys and buttons into Input::Current(), focus and background changes into
// AppLifecycle::Current() (focus loss also releases everything held). Returns quit for a
// window close or app termination.
SdlEventResult FeedSdlEvent(const SDL_Event& event, const std::function<Vector2(Vector2 windowPoint)>& windowToScreen);

}  // namespace Engine
