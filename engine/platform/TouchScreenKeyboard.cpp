/*
 * Ties one keyboard object to one TextInput session by keeping the session's number and comparing
 * it with the current one. Begin opens the session and subscribes to its events; closing,
 * finishing, cancelling and destruction all lead to End.
 */
#include "engine/platform/TouchScreenKeyboard.h"

namespace Engine {

bool TouchScreenKeyboard::_hideInput = false;

std::unique_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, const Settings& settings) {
  std::unique_ptr<TouchScreenKeyboard> keyboard(new TouchScreenKeyboard(text, settings));
  keyboard->Begin();
  return keyboard;
}

TouchScreenKeyboard::TouchScreenKeyboard(const std::string& text, const Settings& settings)
    : _text(text), _settings(settings) {}

TouchScreenKeyboard::~TouchScreenKeyboard() { End(); }

void TouchScreenKeyboard::Begin() {
  TextInput& input = TextInput::Current();
  _session = input.Start(TextInputOptions{_text, _settings.multiline, _settings.secure});
  _status = Status::Visible;
  // The handlers hold a bare this pointer, so they must be disposed before the object dies; the
  // destructor does so through End.
  _changed = input.TextChanged().Add([this](const std::string& text) {
    if (Active()) _text = text;
  });
  _submitted = input.Submitted().Add([this] {
    if (!Active()) return;
    _status = Status::Done;
    End();
  });
  _canceled = input.Canceled().Add([this] {
    if (!Active()) return;
    _status = Status::Canceled;
    End();
  });
}

void TouchScreenKeyboard::End() {
  TextInput& input = TextInput::Current();
  _changed.Dispose();
  _submitted.Dispose();
  _canceled.Dispose();
  // Zero would make Stop close whichever session is open, perhaps another keyboard's. The check
  // also makes a second End harmless.
  if (_session != 0) input.Stop(_session);
  _session = 0;
}

bool TouchScreenKeyboard::Active() const { return _session != 0 && TextInput::Current().Session() == _session; }

void TouchScreenKeyboard::SetActive(bool active) {
  if (!active) {
    End();
    return;
  }
  if (!Active()) {
    // A keyboard that lost the input still holds its old number and subscriptions, which go before
    // new ones are made.
    End();
    Begin();
  }
}

TouchScreenKeyboard::Status TouchScreenKeyboard::GetStatus() const {
  if (_status == Status::Visible && _session != 0 && !Active()) return Status::LostFocus;
  return _status;
}

}  // namespace Engine
