#pragma once
// Sound effects and music.
//
// The defaults here are the ones every caller gets (callers go through this interface); the
// clip-list form of PlaySound drops the old background music by default.

#include <memory>
#include <string_view>
#include <vector>

#include "core/Contracts/EngineTypes.h"
#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

class ISoundManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::ISoundManager";
  virtual ~ISoundManager() = default;

  virtual int PlaySound(Enumerators::SoundType soundType, int priority = 128, float volume = 1.0f,
                        Engine::Transform* parent = nullptr, bool isLoop = false, bool isPlaylist = false,
                        bool dropOldBackgroundMusic = false, bool returnHashCode = false, bool isRandom = false) = 0;
  virtual Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                                         Enumerators::SoundType soundType, int clipIndex = 0, int priority = 128,
                                         float volume = -1.0f, Engine::Transform* parent = nullptr, bool isLoop = false,
                                         bool isPlaylist = false, bool dropOldBackgroundMusic = true,
                                         bool returnHashCode = false, bool isRandom = false) = 0;
  virtual void SetMusicVolume(float value) = 0;
  virtual void SetSoundVolume(float value) = 0;
  virtual void TurnOffSound() = 0;
  virtual void StopPlaying(Enumerators::SoundType soundType, int id = 0) = 0;
  virtual void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, int id = 0) = 0;
};

}  // namespace Tovik::Pigmora
