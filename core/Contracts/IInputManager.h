#pragma once
// Calls registered callbacks when a key is held, pressed or released.

#include <functional>
#include <string_view>

#include "engine/platform/KeyCode.h"

namespace Tovik::Pigmora {

class IInputManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IInputManager";
  virtual ~IInputManager() = default;

  // Returns the handler's index.
  virtual int RegisterKeyboardInputHandler(Engine::KeyCode code, std::function<void()> onInputUp = {},
                                           std::function<void()> onInputDown = {},
                                           std::function<void()> onInput = {}) = 0;
  virtual void UnregisterKeyboardInputHandler(int index) = 0;
};

}  // namespace Tovik::Pigmora
