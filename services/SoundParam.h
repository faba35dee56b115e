#pragma once
// The settings of one sound container.

#include <memory>

#include "engine/audio/AudioSource.h"
#include "services/SoundTypeList.h"

namespace Tovik::Pigmora {

struct SoundParam {
  float volume = 1;         // 0..1
  float startPosition = 0;  // seconds into the clip
  bool isLoop = false;
  bool isMute = false;
  bool playOnAwake = false;
  bool isBackground = false;  // music: follows the music switch and SetMusicVolume
  bool isRandom = false;
  // The audio engine's scale: 0 highest, 256 lowest.
  int priority = Engine::AudioSource::kDefaultPriority;
  std::shared_ptr<const AudioClipList> audioClips;
};

}  // namespace Tovik::Pigmora
