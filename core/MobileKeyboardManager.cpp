#include "core/MobileKeyboardManager.h"

namespace Tovik::Pigmora {

void MobileKeyboardManager::Init() {}
void MobileKeyboardManager::AfterInit() {}
void MobileKeyboardManager::Dispose() {}

void MobileKeyboardManager::DrawKeyboard(const std::string& /*text*/, bool /*hideInput*/,
                                         Engine::TouchScreenKeyboardType /*keyboardType*/, bool /*autocorrection*/,
                                         bool /*multiline*/, bool /*secure*/) {}
void MobileKeyboardManager::HideKeyboard(bool /*throwDoneEvent*/, bool /*throwCanceledEvent*/) {}
Engine::Event<>& MobileKeyboardManager::KeyboardDoneEvent() { return _keyboardDoneEvent; }
Engine::Event<>& MobileKeyboardManager::KeyboardCanceledEvent() { return _keyboardCanceledEvent; }

}  // namespace Tovik::Pigmora
