/*
 * Declares showing the on-screen keyboard with a given text and input options, and closing it
 * again. Two events without payload let listeners learn how the input ended.
 */
#pragma once
// Opens and closes the platform's on-screen keyboard.

#include <string>
#include <string_view>

#include "core/Contracts/EngineTypes.h"
#include "engine/runtime/Event.h"

namespace Tovik::Pigmora {

class IMobileKeyboardManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IMobileKeyboardManager";
  virtual ~IMobileKeyboardManager() = default;

  // `keyboardType` defaults to the platform's default keyboard (value 0).
  virtual void DrawKeyboard(const std::string& text, bool hideInput = false,
                            Engine::TouchScreenKeyboardType keyboardType = Engine::TouchScreenKeyboardType{},
                            bool autocorrection = true, bool multiline = false, bool secure = false) = 0;
  // The flags are independent: both true raises both events, both false closes the keyboard
  // without telling any listener.
  virtual void HideKeyboard(bool throwDoneEvent, bool throwCanceledEvent) = 0;

  virtual Engine::Event<>& KeyboardDoneEvent() = 0;
  virtual Engine::Event<>& KeyboardCanceledEvent() = 0;
};

}  // namespace Tovik::Pigmora
