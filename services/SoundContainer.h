#pragma once
// One playing sound: a scene object with one audio source that plays one clip, or a list of
// clips one after another (a playlist). The sound manager starts it and removes it once it
// has finished or been stopped.

#include "core/Contracts/Enumerators.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "services/SoundParam.h"

namespace Tovik::Pigmora {

class SoundContainer {
 public:
  Enumerators::SoundType soundType = Enumerators::SoundType::CLICK;
  // Valid while `container` exists.
  Engine::AudioSource* audioSource = nullptr;
  // Reads null once the object is destroyed (by the manager, or with a caller's parent).
  Engine::ObjectHandle container;
  SoundParam soundParameters;
  bool isPlaylist = false;
  // Remove at the next clean-up.
  bool forceClose = false;
  int currentSoundIndex = 0;
  // Tells live containers apart; callers hand it back to StopPlaying. Never 0.
  int identity = 0;
  // The clip list the container was started from, as StopPlaying(clips) matches it.
  const void* clipList = nullptr;

  // Creates the object "AudioClip <type>" under `soundsContainerRoot`, sets its source up
  // from `soundParam` and starts it: a random clip with `isRandom`, else the first.
  // `soundParam.audioClips` must hold at least one clip.
  void Init(Engine::Transform& soundsContainerRoot, Enumerators::SoundType type, SoundParam soundParam,
            bool playlistEnabled, bool isRandom);
  // Advances a playlist by one clip; false once past the last (the index stays there).
  bool PlayNextSound();
  // Stops the source and destroys the object, if it still exists.
  void Dispose();

  bool Exists() const { return static_cast<bool>(container); }
  // Stops the source (if the object still exists) and marks the container for removal.
  void Stop();
};

}  // namespace Tovik::Pigmora
