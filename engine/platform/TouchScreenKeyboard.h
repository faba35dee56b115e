#pragma once
// The on-screen keyboard: one open keyboard is one text-input session (TextInput). On a
// desktop it is SDL's text input typed on the real keyboard; enter finishes it (Done), Escape
// or a phone's back button cancels it (Canceled). Opening another keyboard takes the input
// away from this one (LostFocus).

#include <memory>
#include <string>

#include "engine/platform/TextInput.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

enum class TouchScreenKeyboardType : int {
  Default = 0,
  ASCIICapable = 1,
  NumbersAndPunctuation = 2,
  URL = 3,
  NumberPad = 4,
  PhonePad = 5,
  NamePhonePad = 6,
  EmailAddress = 7,
  Social = 8,
  Search = 9,
};

class TouchScreenKeyboard {
 public:
  enum class Status { Visible, Done, Canceled, LostFocus };

  struct Settings {
    TouchScreenKeyboardType type = TouchScreenKeyboardType::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string textPlaceholder;
  };

  static std::unique_ptr<TouchScreenKeyboard> Open(const std::string& text, const Settings& settings);
  // Whether the phone hides the text field above the keyboard (a platform-wide option).
  static bool HideInput() { return _hideInput; }
  static void SetHideInput(bool hide) { _hideInput = hide; }

  ~TouchScreenKeyboard();
  TouchScreenKeyboard(const TouchScreenKeyboard&) = delete;
  TouchScreenKeyboard& operator=(const TouchScreenKeyboard&) = delete;

  // Visible and still holding the input.
  bool Active() const;
  // False closes the keyboard; true reopens a closed one with its text.
  void SetActive(bool active);
  Status GetStatus() const;
  const std::string& Text() const { return _text; }
  const Settings& GetSettings() const { return _settings; }

 private:
  TouchScreenKeyboard(const std::string& text, const Settings& settings);
  void Begin();
  void End();

  std::string _text;
  Settings _settings;
  std::uint64_t _session = 0;
  Status _status = Status::Visible;
  Subscription _changed, _submitted, _canceled;
  static bool _hideInput;
};

}  // namespace Engine
