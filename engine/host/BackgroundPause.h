#pragma once
// Holds the frame loop while the app is out of sight, as a phone engine does. From the moment
// the app goes to the background, or its window is hidden or minimised (AppLifecycle's Paused),
// the host runs no frames, so no frame time passes (timers, routines, a level's star clock and
// every playing sound's position wait), and the sound is held; from Resumed everything goes on
// where it stopped. Focus loss alone, with the window still visible, holds nothing.
//
// The windowed host makes one and asks Holds() after each turn's window events; a host of
// another platform (a browser page's visibility) feeds AppLifecycle the same way and asks the
// same. The headless host makes none: its frames never wait.

#include "engine/runtime/Event.h"

namespace Engine {

class AppLifecycle;
class AudioSystem;

class BackgroundPause {
 public:
  BackgroundPause(AppLifecycle& lifecycle, AudioSystem& audio);
  ~BackgroundPause();
  BackgroundPause(const BackgroundPause&) = delete;
  BackgroundPause& operator=(const BackgroundPause&) = delete;

  // Whether frames are held now.
  bool Holds() const;

 private:
  AppLifecycle& _lifecycle;
  AudioSystem& _audio;
  // The lifecycle's pause and resume, ended with this.
  SubscriptionSet _subscriptions;
};

}  // namespace Engine
