#pragma once
// Feeds SDL's text events into Engine::TextInput: the host's event pump calls this for every
// event (beside FeedSdlEvent). Typed text, and while a session is open backspace, enter and
// Escape (a phone's back button) as cancel. Returns true when the event was text for the
// session; keys are also left to the key input, so the game still sees them.

union SDL_Event;

namespace Engine {

bool FeedSdlTextInputEvent(const SDL_Event& event);

}  // namespace Engine
