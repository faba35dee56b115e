#pragma once
// Text typed by the player while a text field or the on-screen keyboard is open.
//
// One session at a time: Start opens it (on desktop SDL's text input, which also brings up a
// phone's keyboard), Stop closes it. The host's event pump feeds what arrives: typed text,
// backspace, enter and cancel (Escape, a phone's back button). Headless, nothing is fed but
// what a test or script feeds. Events are raised only while a session is open.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"

namespace Engine {

struct TextInputOptions {
  std::string text;        // initial text
  bool multiline = false;  // enter types a line break instead of submitting
  bool secure = false;     // a password: the text is never logged
};

class TextInput {
 public:
  static TextInput& Current();

  // Opens a session with the initial text, ending any open one (which raises nothing).
  // Returns the session's number.
  std::uint64_t Start(const TextInputOptions& options);
  // Ends the session, if it is the open one (0: whichever is open).
  void Stop(std::uint64_t session = 0);
  bool IsActive() const { return _session != 0; }
  std::uint64_t Session() const { return _session; }
  const std::string& Text() const { return _text; }
  const TextInputOptions& Options() const { return _options; }

  // Host side.
  void FeedText(std::string_view utf8);
  void FeedBackspace();
  void FeedEnter();
  void FeedCancel();

  Event<const std::string&>& TextChanged() { return _textChanged; }
  Event<>& Submitted() { return _submitted; }
  Event<>& Canceled() { return _canceled; }

  // The platform's text input on and off (SDL's, when its video is running). Tests may swap it.
  struct Backend {
    void (*start)() = nullptr;
    void (*stop)() = nullptr;
  };
  void SetBackend(Backend backend) { _backend = backend; }
  static Backend SdlBackend();

 private:
  TextInput();

  std::uint64_t _session = 0;
  std::uint64_t _nextSession = 0;
  std::string _text;
  TextInputOptions _options;
  Event<const std::string&> _textChanged;
  Event<> _submitted;
  Event<> _canceled;
  Backend _backend;
};

}  // namespace Engine
