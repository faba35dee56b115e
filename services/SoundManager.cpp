#include "services/SoundManager.h"

namespace Tovik::Pigmora {

void SoundManager::Init() {}
void SoundManager::AfterInit() {}
void SoundManager::Dispose() {}

int SoundManager::PlaySound(Enumerators::SoundType /*soundType*/, int /*priority*/, float /*volume*/,
                            Engine::Transform* /*parent*/, bool /*isLoop*/, bool /*isPlaylist*/,
                            bool /*dropOldBackgroundMusic*/, bool /*returnHashCode*/, bool /*isRandom*/) {
  return 0;
}
Engine::AudioSource* SoundManager::PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>& /*clips*/,
                                             Enumerators::SoundType /*soundType*/, int /*clipIndex*/, int /*priority*/,
                                             float /*volume*/, Engine::Transform* /*parent*/, bool /*isLoop*/,
                                             bool /*isPlaylist*/, bool /*dropOldBackgroundMusic*/,
                                             bool /*returnHashCode*/, bool /*isRandom*/) {
  return nullptr;
}
void SoundManager::SetMusicVolume(float /*value*/) {}
void SoundManager::SetSoundVolume(float /*value*/) {}
void SoundManager::TurnOffSound() {}
void SoundManager::StopPlaying(Enumerators::SoundType /*soundType*/, int /*id*/) {}
void SoundManager::StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>& /*clips*/, int /*id*/) {}

}  // namespace Tovik::Pigmora
