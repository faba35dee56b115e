/*
 * Keeps at most one on-screen keyboard: opening a new one first closes the old, and closing drops
 * the pointer that marks a keyboard as open.
 */
#include "core/MobileKeyboardManager.h"

namespace Tovik::Pigmora {

void MobileKeyboardManager::DrawKeyboard(const std::string& text, bool hideInput,
                                         Engine::TouchScreenKeyboardType keyboardType, bool autocorrection,
                                         bool multiline, bool secure) {
  // Replacing an open keyboard raises neither event.
  if (_currentKeyboard) {
    _currentKeyboard->SetActive(false);
    _currentKeyboard.reset();
  }
  Engine::TouchScreenKeyboard::SetHideInput(hideInput);
  Engine::TouchScreenKeyboard::Settings settings;
  settings.type = keyboardType;
  settings.autocorrection = autocorrection;
  settings.multiline = multiline;
  settings.secure = secure;
  settings.alert = false;
  settings.textPlaceholder = "";
  _currentKeyboard = Engine::TouchScreenKeyboard::Open(text, settings);
}

void MobileKeyboardManager::HideKeyboard(bool throwDoneEvent, bool throwCanceledEvent) {
  if (!_currentKeyboard) return;
  _currentKeyboard->SetActive(false);
  // Released before the events, so a listener that opens a new keyboard does not have it dropped
  // here.
  _currentKeyboard.reset();
  if (throwDoneEvent) _keyboardDoneEvent.Invoke();
  if (throwCanceledEvent) _keyboardCanceledEvent.Invoke();
}

}  // namespace Tovik::Pigmora
