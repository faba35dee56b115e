#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"

namespace Engine {

void RegisterAudio() {
  ComponentRegistry::Instance().Register<AudioSource>("AudioSource");
  Resources::RegisterLoader<AudioClip>({".wav"}, [](const std::filesystem::path& file) {
    auto clip = AudioClip::LoadWav(file);
    // With a device open, convert now rather than on the first play (a click mid-frame).
    if (AudioSystem::HasCurrent() && AudioSystem::Current().IsDevice()) clip->MixerChunk();
    return clip;
  });
}

}  // namespace Engine
