/*
 * Turns one SDL event at a time into queued input or a lifecycle notice. Keys and buttons first
 * pass through the two mapping functions, and a None or -1 from them drops the event. Pointer
 * positions go through the caller's windowToScreen before they are queued. Quitting is only
 * reported in the result; the caller has to act on it.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Input.h"

namespace Engine {

KeyCode KeyCodeFromSdl(int key) {
  // Letters are consecutive in both sets, so the distance from the first one carries over: SDLK_c
  // is 2 past SDLK_a and gives KeyCode::C.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  // SDL places keypad 0 after keypad 9, so 1 to 9 map as a range starting at Alpha1 and 0 needs
  // its own line.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_KP_1));
  if (key == SDLK_KP_0) return KeyCode::Alpha0;
  switch (key) {
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_F3:
      return KeyCode::F3;
    case SDLK_AC_BACK:
      return KeyCode::Escape;  // a phone's back button
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    default:
      return KeyCode::None;
  }
}

int MouseButtonFromSdl(int button) {
  // SDL numbers middle 2 and right 3, the other way round from the engine, so subtracting one
  // would swap them.
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

SdlEventResult FeedSdlEvent(const SDL_Event& e, const std::function<Vector2(Vector2)>& windowToScreen) {
  SdlEventResult result;
  Input& input = Input::Current();
  AppLifecycle& life = AppLifecycle::Current();
  auto pointer = [&](int x, int y) {
    input.QueuePointer(windowToScreen(Vector2{static_cast<float>(x), static_cast<float>(y)}));
  };
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      result.quit = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      life.NotifyPaused();
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      life.NotifyResumed();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          life.NotifyFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The release of a held key may go to another window once focus is gone, which would
          // leave the key down here.
          input.Reset();
          life.NotifyFocus(false);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          life.NotifyPaused();
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          life.NotifyResumed();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          result.quit = true;
          break;
        default:
          break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // SDL sends further key-downs while a key is held; dropping them makes one hold count as one
      // press.
      if (e.key.repeat) break;
      const KeyCode key = KeyCodeFromSdl(e.key.keysym.sym);
      if (key != KeyCode::None) input.QueueKey(key, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      pointer(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = MouseButtonFromSdl(e.button.button);
      if (button < 0) break;
      // The position is queued ahead of the button, so a click without a preceding motion event,
      // such as a touch, still lands in the right place.
      pointer(e.button.x, e.button.y);
      input.QueueMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    default:
      break;
  }
  return result;
}

}  // namespace Engine
