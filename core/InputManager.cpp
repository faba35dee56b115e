#include "core/InputManager.h"

namespace Tovik::Pigmora {

void InputManager::Init() {}
void InputManager::AfterInit() {}
void InputManager::Dispose() {}

int InputManager::RegisterKeyboardInputHandler(Engine::KeyCode /*code*/, std::function<void()> /*onInputUp*/,
                                               std::function<void()> /*onInputDown*/,
                                               std::function<void()> /*onInput*/) {
  return 0;
}
void InputManager::UnregisterKeyboardInputHandler(int /*index*/) {}

}  // namespace Tovik::Pigmora
