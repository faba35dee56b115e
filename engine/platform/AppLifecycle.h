#pragma once
// The app's life cycle as the device reports it: going to the background and coming back,
// losing and regaining focus. The host feeds these from its window events; game code
// subscribes to the events.
//
// Nothing needs flushing on the way to the background: Storage writes every file
// synchronously and completely (written, fsynced, renamed) before its call returns, so by
// the time Paused is raised every save the game has made is already on disk.

#include "engine/runtime/Event.h"

namespace Engine {

class AppLifecycle {
 public:
  static AppLifecycle& Current();

  // Raised once when the app goes to the background (minimised, hidden, screen off).
  Event<>& Paused() { return _paused; }
  // Raised once when it comes back to the foreground.
  Event<>& Resumed() { return _resumed; }
  // Raised with true when the app gains focus, false when it loses it.
  Event<bool>& FocusChanged() { return _focusChanged; }

  bool IsPaused() const { return _isPaused; }
  bool HasFocus() const { return _hasFocus; }

  // Host side. Repeats of the current state raise nothing (window systems send duplicates).
  void NotifyPaused();
  void NotifyResumed();
  void NotifyFocus(bool hasFocus);
  // Back to a foreground app with focus and no subscribers (tests, a new run).
  void Reset();

 private:
  Event<> _paused, _resumed;
  Event<bool> _focusChanged;
  bool _isPaused = false;
  bool _hasFocus = true;
};

}  // namespace Engine
