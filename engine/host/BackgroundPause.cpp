/*
 * Passes the lifecycle's pause and resume on to the audio system.
 */
#include "engine/host/BackgroundPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/platform/AppLifecycle.h"

namespace Engine {

BackgroundPause::BackgroundPause(AppLifecycle& lifecycle, AudioSystem& audio) : _lifecycle(lifecycle), _audio(audio) {
  _subscriptions += lifecycle.Paused().Add([this] { _audio.SetPaused(true); });
  _subscriptions += lifecycle.Resumed().Add([this] { _audio.SetPaused(false); });
  // Covers a lifecycle that is already paused when this object is made.
  if (lifecycle.IsPaused()) audio.SetPaused(true);
}

// Leaves the sound running for an audio system that outlives this object.
BackgroundPause::~BackgroundPause() { _audio.SetPaused(false); }

bool BackgroundPause::Holds() const { return _lifecycle.IsPaused(); }

}  // namespace Engine
