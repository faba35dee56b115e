#pragma once
// A handler for one mouse button. The input service walks keyboard handlers only; nothing
// registers one of these.

#include "core/InputEvent.h"

namespace Tovik::Pigmora {

class InputMouseEvent : public InputEvent {
 public:
  int mouseCode = 0;
};

}  // namespace Tovik::Pigmora
