#pragma once
// A handler for one key.

#include "core/InputEvent.h"
#include "engine/platform/KeyCode.h"

namespace Tovik::Pigmora {

class InputKeyboardEvent : public InputEvent {
 public:
  Engine::KeyCode keyCode = Engine::KeyCode::None;
};

}  // namespace Tovik::Pigmora
