#pragma once
// Opens and closes the platform's on-screen keyboard. Closing through HideKeyboard can raise
// the done event, then the cancelled event.

#include <memory>
#include <string>

#include "core/Contracts/IMobileKeyboardManager.h"
#include "core/Contracts/IService.h"
#include "engine/platform/TouchScreenKeyboard.h"

namespace Tovik::Pigmora {

class MobileKeyboardManager : public IService, public IMobileKeyboardManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::MobileKeyboardManager"; }

  void DrawKeyboard(const std::string& text, bool hideInput = false,
                    Engine::TouchScreenKeyboardType keyboardType = Engine::TouchScreenKeyboardType::Default,
                    bool autocorrection = true, bool multiline = false, bool secure = false) override;
  void HideKeyboard(bool throwDoneEvent, bool throwCanceledEvent) override;
  Engine::Event<>& KeyboardDoneEvent() override { return _keyboardDoneEvent; }
  Engine::Event<>& KeyboardCanceledEvent() override { return _keyboardCanceledEvent; }

  // The open keyboard, or null.
  const Engine::TouchScreenKeyboard* CurrentKeyboard() const { return _currentKeyboard.get(); }

 private:
  Engine::Event<> _keyboardDoneEvent;
  Engine::Event<> _keyboardCanceledEvent;
  std::unique_ptr<Engine::TouchScreenKeyboard> _currentKeyboard;
};

}  // namespace Tovik::Pigmora
