#pragma once
// A registered input handler: its number and up to three callbacks (released, pressed, held).

#include <functional>

namespace Tovik::Pigmora {

class InputEvent {
 public:
  virtual ~InputEvent() = default;

  void ThrowOnInputUpEvent() const {
    if (OnInputUpEvent) OnInputUpEvent();
  }
  void ThrowOnInputDownEvent() const {
    if (OnInputDownEvent) OnInputDownEvent();
  }
  void ThrowOnInputEvent() const {
    if (OnInputEvent) OnInputEvent();
  }

  int index = 0;
  std::function<void()> OnInputUpEvent;
  std::function<void()> OnInputDownEvent;
  std::function<void()> OnInputEvent;
};

}  // namespace Tovik::Pigmora
