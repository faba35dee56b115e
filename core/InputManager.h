#pragma once
// Calls registered callbacks when a key is held, pressed or released.

#include <string>

#include "core/Contracts/IInputManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class InputManager : public IService, public IInputManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::InputManager"; }

  int RegisterKeyboardInputHandler(Engine::KeyCode code, std::function<void()> onInputUp,
                                   std::function<void()> onInputDown, std::function<void()> onInput) override;
  void UnregisterKeyboardInputHandler(int index) override;
};

}  // namespace Tovik::Pigmora
