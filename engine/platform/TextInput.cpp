/*
 * Runs the single text session: Start gives it a fresh non-zero number, the feed methods edit the
 * text and raise events while it is open, and Stop sets the number back to zero. Submitting and
 * cancelling only raise events; a listener has to close the session.
 */
#include "engine/platform/TextInput.h"

#include <SDL.h>

namespace Engine {

namespace {
void SdlStart() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}
void SdlStop() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// Drops the last UTF-8 code point (continuation bytes are 10xxxxxx).
void PopCodePoint(std::string& text) {
  // An é (bytes C3 A9) loses A9, then C3, and the loop stops; an ASCII letter takes one step.
  while (!text.empty()) {
    const unsigned char last = static_cast<unsigned char>(text.back());
    text.pop_back();
    if ((last & 0xC0) != 0x80) break;
  }
}
}  // namespace

TextInput& TextInput::Current() {
  static TextInput input;
  return input;
}

TextInput::TextInput() : _backend(SdlBackend()) {}

TextInput::Backend TextInput::SdlBackend() { return Backend{&SdlStart, &SdlStop}; }

std::uint64_t TextInput::Start(const TextInputOptions& options) {
  // Read before the number changes: when one session replaces another, the backend is already on.
  const bool wasActive = IsActive();
  _session = ++_nextSession;
  _options = options;
  _text = options.text;
  if (!wasActive && _backend.start) _backend.start();
  return _session;
}

void TextInput::Stop(std::uint64_t session) {
  // A stale number does nothing, so the owner of session 1 cannot close session 2.
  if (!IsActive() || (session != 0 && session != _session)) return;
  _session = 0;
  if (_backend.stop) _backend.stop();
}

void TextInput::FeedText(std::string_view utf8) {
  if (!IsActive() || utf8.empty()) return;
  _text.append(utf8);
  _textChanged.Invoke(_text);
}

void TextInput::FeedBackspace() {
  if (!IsActive() || _text.empty()) return;
  PopCodePoint(_text);
  _textChanged.Invoke(_text);
}

void TextInput::FeedEnter() {
  if (!IsActive()) return;
  if (_options.multiline) {
    FeedText("\n");
    return;
  }
  _submitted.Invoke();
}

void TextInput::FeedCancel() {
  if (IsActive()) _canceled.Invoke();
}

}  // namespace Engine
