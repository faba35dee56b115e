#pragma once
// Opens and closes the platform's on-screen keyboard.

#include <string>

#include "core/Contracts/IMobileKeyboardManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class MobileKeyboardManager : public IService, public IMobileKeyboardManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::MobileKeyboardManager"; }

  void DrawKeyboard(const std::string& text, bool hideInput, Engine::TouchScreenKeyboardType keyboardType,
                    bool autocorrection, bool multiline, bool secure) override;
  void HideKeyboard(bool throwDoneEvent, bool throwCanceledEvent) override;
  Engine::Event<>& KeyboardDoneEvent() override;
  Engine::Event<>& KeyboardCanceledEvent() override;

 private:
  Engine::Event<> _keyboardDoneEvent;
  Engine::Event<> _keyboardCanceledEvent;
};

}  // namespace Tovik::Pigmora
