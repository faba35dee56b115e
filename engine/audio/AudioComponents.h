#pragma once
// Registers the AudioSource component and the WAV loader for AudioClip, so that
// Resources::LoadAll<AudioClip>("Sounds/CLICK") works. Call once at start-up.

namespace Engine {
void RegisterAudio();
}
