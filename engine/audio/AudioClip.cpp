/*
 * Opens a WAV once to check it and work out its length, and keeps none of those samples. The
 * mixer's converted copy is loaded from the same path on first request and freed with the clip.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes) == nullptr)
    throw AssetError(file.string(), std::string("is not a readable WAV file (") + SDL_GetError() + ")");
  SDL_FreeWAV(samples);
  // Bytes in one sample frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz are
  // 44100 frames, or 1 second.
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  if (spec.freq <= 0 || frameBytes <= 0) throw AssetError(file.string(), "WAV file has no sample rate or no channels");
  const double length = static_cast<double>(bytes / static_cast<Uint32>(frameBytes)) / spec.freq;
  return std::make_shared<AudioClip>(file.stem().string(), file, length, spec.freq, spec.channels);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, double length, int frequency, int channels)
    : _name(std::move(name)), _file(std::move(file)), _length(length), _frequency(frequency), _channels(channels) {}

AudioClip::~AudioClip() {
  if (_chunk) Mix_FreeChunk(_chunk);
}

Mix_Chunk* AudioClip::MixerChunk() {
  // A failed load is remembered too, so the file is not read again and the warning comes once per
  // clip.
  if (_chunk || _chunkFailed) return _chunk;
  _chunk = Mix_LoadWAV(_file.c_str());
  if (!_chunk) {
    _chunkFailed = true;
    Log::Warning("Could not load \"" + _file.string() + "\" into the mixer: " + Mix_GetError());
  }
  return _chunk;
}

}  // namespace Engine
