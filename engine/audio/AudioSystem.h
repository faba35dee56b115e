#pragma once
// The audio of one runtime. Every playing source's position is counted in frame time, at
// the start of each frame, in both modes: so "has this clip finished" is answered the same
// headless and on a device (a 0.3 s clip started in one frame has finished 18 frames later).
// On a device the mixer plays the sound alongside; headless (AudioMode::Silent) nothing is
// heard. A machine without an audio device falls back to silent with one log line.
//
// The host creates one per runtime, after the runtime and before any AudioSource plays.

#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

class AudioSource;
class Runtime;

enum class AudioMode { Device, Silent };

class AudioSystem {
 public:
  AudioSystem(Runtime& runtime, AudioMode mode);
  // With an output made elsewhere (tests).
  AudioSystem(Runtime& runtime, std::unique_ptr<AudioOutput> output);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();
  static bool HasCurrent();

  bool IsDevice() const { return _output->IsDevice(); }
  AudioOutput& Output() { return *_output; }
  std::size_t PlayingCount() const { return _playing.size(); }
  // Every sound held where it is, or going on. While no frames run (the app in the
  // background) no frame time passes either, so a held source resumes where it stopped.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  // Plumbing for AudioSource.
  void StartTracking(AudioSource& source);
  void StopTracking(AudioSource& source);

 private:
  void Advance(double seconds);

  Runtime& _runtime;
  std::unique_ptr<AudioOutput> _output;
  std::vector<AudioSource*> _playing;
  bool _paused = false;
  SubscriptionSet _subscriptions;
};

}  // namespace Engine
