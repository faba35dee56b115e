#pragma once
// Plays sound effects and music from the packaged sound folders.

#include <string>

#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"

namespace Tovik::Pigmora {

class SoundManager : public IService, public ISoundManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::SoundManager"; }

  int PlaySound(Enumerators::SoundType soundType, int priority, float volume, Engine::Transform* parent, bool isLoop,
                bool isPlaylist, bool dropOldBackgroundMusic, bool returnHashCode, bool isRandom) override;
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                                 Enumerators::SoundType soundType, int clipIndex, int priority, float volume,
                                 Engine::Transform* parent, bool isLoop, bool isPlaylist, bool dropOldBackgroundMusic,
                                 bool returnHashCode, bool isRandom) override;
  void SetMusicVolume(float value) override;
  void SetSoundVolume(float value) override;
  void TurnOffSound() override;
  void StopPlaying(Enumerators::SoundType soundType, int id) override;
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, int id) override;
};

}  // namespace Tovik::Pigmora
