/*
 * Routes SDL's text and editing keys to the open text session, and ignores everything while none
 * is open.
 */
#include "engine/platform/SdlTextInput.h"

#include <SDL.h>

#include "engine/platform/TextInput.h"

namespace Engine {

bool FeedSdlTextInputEvent(const SDL_Event& e) {
  TextInput& input = TextInput::Current();
  if (!input.IsActive()) return false;
  switch (e.type) {
    case SDL_TEXTINPUT:
      input.FeedText(e.text.text);
      return true;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_BACKSPACE:
          // Key repeats are not filtered here, unlike in FeedSdlEvent, so holding backspace keeps
          // deleting.
          input.FeedBackspace();
          return false;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          input.FeedEnter();
          return false;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          input.FeedCancel();
          return false;
        default:
          return false;
      }
    default:
      return false;
  }
}

}  // namespace Engine
