/*
 * Collects events in pending arrays and copies them into the frame's state at Latch, so what the
 * game reads stays fixed between latches.
 */
#include "engine/platform/Input.h"

namespace Engine {

Input& Input::Current() {
  static Input input;
  return input;
}

void Input::QueueKey(KeyCode key, bool down) {
  const int i = Index(key);
  // Index 0 and anything past the table are dropped.
  if (i <= 0 || i >= kKeys) return;
  if (down) {
    // A repeated down for a held key is no new press.
    if (!_pendingHeld[i]) _pendingDown[i] = true;
  } else if (_pendingHeld[i]) {
    _pendingUp[i] = true;
  }
  _pendingHeld[i] = down;
}

void Input::QueueMouseButton(int button, bool down) {
  if (!Valid(button)) return;
  if (down) {
    if (!_pendingButtonHeld[button]) _pendingButtonDown[button] = true;
  } else if (_pendingButtonHeld[button]) {
    _pendingButtonUp[button] = true;
  }
  _pendingButtonHeld[button] = down;
}

void Input::QueuePointer(Vector2 screen) { _pendingPointer = screen; }

void Input::Latch() {
  _down = _pendingDown;
  _up = _pendingUp;
  _held = _pendingHeld;
  // The edges last one frame, but pending held stays: a key remains held until its release
  // arrives.
  _pendingDown.fill(false);
  _pendingUp.fill(false);
  _buttonDown = _pendingButtonDown;
  _buttonUp = _pendingButtonUp;
  _buttonHeld = _pendingButtonHeld;
  _pendingButtonDown.fill(false);
  _pendingButtonUp.fill(false);
  _pointer = _pendingPointer;
}

// Queues releases rather than clearing, so the next Latch reports held keys and buttons as up.
void Input::Reset() {
  for (int i = 1; i < kKeys; ++i)
    if (_pendingHeld[i]) QueueKey(static_cast<KeyCode>(i), false);
  for (int b = 0; b < kMouseButtons; ++b)
    if (_pendingButtonHeld[b]) QueueMouseButton(b, false);
}

namespace {
int g_width = 1080;
int g_height = 1920;
}  // namespace

namespace Screen {
int Width() { return g_width; }
int Height() { return g_height; }
void SetSize(int width, int height) {
  g_width = width;
  g_height = height;
}
}  // namespace Screen

}  // namespace Engine
