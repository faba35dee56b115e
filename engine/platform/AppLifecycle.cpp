/*
 * Raises the pause, resume and focus events only when the reported state differs from the stored
 * one.
 */
#include "engine/platform/AppLifecycle.h"

namespace Engine {

AppLifecycle& AppLifecycle::Current() {
  static AppLifecycle lifecycle;
  return lifecycle;
}

void AppLifecycle::NotifyPaused() {
  if (_isPaused) return;
  // Set before the event is raised, so a subscriber that asks IsPaused gets the new state.
  _isPaused = true;
  _paused.Invoke();
}

void AppLifecycle::NotifyResumed() {
  if (!_isPaused) return;
  _isPaused = false;
  _resumed.Invoke();
}

void AppLifecycle::NotifyFocus(bool hasFocus) {
  if (_hasFocus == hasFocus) return;
  _hasFocus = hasFocus;
  _focusChanged.Invoke(hasFocus);
}

void AppLifecycle::Reset() {
  _paused.Clear();
  _resumed.Clear();
  _focusChanged.Clear();
  _isPaused = false;
  _hasFocus = true;
}

}  // namespace Engine
