#pragma once
// Per-frame input state: keys and mouse buttons went down, went up, held; the pointer.
//
// The pointer is in screen pixels of the game's logical screen (Screen::Width() x Height(),
// 1080 x 1920 in portrait), origin bottom-left, y up. The host maps window or script
// coordinates onto it, so the game never sees letterboxing.
//
// The host feeds events between frames; the frame's input phase latches them, so a press
// and a release that arrive within one frame are reported as both down and up.

#include <array>

#include "engine/platform/KeyCode.h"
#include "engine/runtime/Math.h"

namespace Engine {

class Input {
 public:
  static constexpr int kMouseButtons = 3;

  static Input& Current();

  bool GetKey(KeyCode key) const { return _held[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return _down[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return _up[Index(key)]; }
  bool GetMouseButton(int button) const { return Valid(button) && _buttonHeld[button]; }
  bool GetMouseButtonDown(int button) const { return Valid(button) && _buttonDown[button]; }
  bool GetMouseButtonUp(int button) const { return Valid(button) && _buttonUp[button]; }
  Vector2 MousePosition() const { return _pointer; }

  // Host side: events as they arrive.
  void QueueKey(KeyCode key, bool down);
  void QueueMouseButton(int button, bool down);
  void QueuePointer(Vector2 screen);
  // Input phase of the frame: what arrived since the last frame becomes this frame's state.
  void Latch();
  // Forget everything held (focus lost).
  void Reset();

 private:
  static int Index(KeyCode key) { return static_cast<int>(key); }
  static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
  static constexpr int kKeys = static_cast<int>(KeyCode::Count);

  std::array<bool, kKeys> _held{}, _down{}, _up{};
  std::array<bool, kKeys> _pendingDown{}, _pendingUp{}, _pendingHeld{};
  std::array<bool, kMouseButtons> _buttonHeld{}, _buttonDown{}, _buttonUp{};
  std::array<bool, kMouseButtons> _pendingButtonDown{}, _pendingButtonUp{}, _pendingButtonHeld{};
  Vector2 _pointer{}, _pendingPointer{};
};

// The logical screen the game draws on and reads the pointer in.
namespace Screen {
int Width();
int Height();
void SetSize(int width, int height);
}  // namespace Screen

}  // namespace Engine
