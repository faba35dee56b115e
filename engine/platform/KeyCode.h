#pragma once
// Keys and mouse buttons the game reads.

namespace Engine {

enum class KeyCode : int {
  None = 0,
  Escape,
  LeftShift,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Return,
  Space,
  Backspace,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F3,
  Mouse0,
  Mouse1,
  Count
};

// Exact name of a key ("Escape", "Alpha1", "O"); "None" for unknown values.
const char* ToString(KeyCode key);
// From a name as ToString writes it; KeyCode::None when unknown.
KeyCode KeyCodeFromName(const char* name);

}  // namespace Engine
