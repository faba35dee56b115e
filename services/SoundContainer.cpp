/*
 * Builds the scene object behind one sound, sets its audio source up from the stored parameters,
 * and advances, stops or destroys it on request. Init has to come first, since it sets the source
 * and the clip list the other methods use. Stop silences the source and raises forceClose but
 * leaves the object in place; Dispose is what destroys it.
 */
#include "services/SoundContainer.h"

#include "engine/runtime/Frames.h"

namespace Tovik::Pigmora {

void SoundContainer::Init(Engine::Transform& soundsContainerRoot, Enumerators::SoundType type, SoundParam soundParam,
                          bool playlistEnabled, bool isRandom) {
  soundType = type;
  soundParameters = std::move(soundParam);
  isPlaylist = playlistEnabled;
  forceClose = false;
  currentSoundIndex = 0;

  Engine::SceneObject* object =
      Engine::SceneObject::Create("AudioClip " + Enumerators::ToString(type), &soundsContainerRoot.Object());
  container = object;
  audioSource = object->AddComponent<Engine::AudioSource>();

  const AudioClipList& clips = *soundParameters.audioClips;
  // Range has to leave out its upper bound here: with three clips the usable indexes are 0, 1 and
  // 2.
  const int index = isRandom ? Engine::Frames::Rng().Range(0, static_cast<int>(clips.size())) : 0;
  audioSource->SetClip(clips[static_cast<std::size_t>(index)]);
  audioSource->SetVolume(soundParameters.volume);
  audioSource->SetLoop(soundParameters.isLoop);
  audioSource->SetTime(soundParameters.startPosition);
  audioSource->SetMute(soundParameters.isMute);
  audioSource->SetPlayOnAwake(soundParameters.playOnAwake);
  audioSource->SetPriority(soundParameters.priority);
  // Every source sits at the root, where the listener is: the mixer plays them unpanned.
  audioSource->Play();
}

bool SoundContainer::PlayNextSound() {
  ++currentSoundIndex;
  const AudioClipList& clips = *soundParameters.audioClips;
  // With two clips the first call plays index 1; the second reaches 2 and returns false without
  // touching the source.
  if (currentSoundIndex >= static_cast<int>(clips.size())) return false;
  audioSource->Stop();
  audioSource->SetClip(clips[static_cast<std::size_t>(currentSoundIndex)]);
  audioSource->Play();
  return true;
}

void SoundContainer::Stop() {
  if (Exists()) audioSource->Stop();
  forceClose = true;
}

void SoundContainer::Dispose() {
  Engine::SceneObject* object = container.Get();
  // Once the object is gone audioSource points at nothing usable, so this check must come before
  // the Stop below.
  if (object == nullptr) return;
  audioSource->Stop();
  Engine::SceneObject::Destroy(object);
}

}  // namespace Tovik::Pigmora
