/*
 * Plays clips on SDL_mixer channels, where the channel number is the voice handed to the caller.
 * Open starts the audio subsystem and the device, and the destructor undoes both. Play reserves a
 * channel and Stop releases it, and the channel table grows in step with the mixer's own.
 */
#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Log.h"

namespace Engine {

namespace {
constexpr int kInitialChannels = 16;
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// Scales 0..1 to the mixer's whole-number range, rounding to the nearest: 0.5 of 128 is 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with another rate or channel count than requested. Clips are
  // converted to the actual format, so offsets into them must be reckoned in it.
  Mix_QuerySpec(&frequency, &format, &channels);
  const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  std::unique_ptr<MixerOutput> output(new MixerOutput(frequency, frameBytes));
  Mix_AllocateChannels(kInitialChannels);
  output->_channels.resize(kInitialChannels);
  return output;
}

MixerOutput::MixerOutput(int frequency, int frameBytes) : _frequency(frequency), _frameBytes(frameBytes) {}

MixerOutput::~MixerOutput() {
  // Channels are silenced before the views they may be reading are freed, and the device closes
  // after that.
  Mix_HaltChannel(-1);
  for (auto& c : _channels)
    if (c.view) Mix_FreeChunk(c.view);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerOutput::FreeChannel() {
  for (std::size_t i = 0; i < _channels.size(); ++i)
    if (!_channels[i].reserved) return static_cast<int>(i);
  // With all 16 channels taken, both tables grow to 32 and channel 16, the first new one, is
  // returned.
  const int first = static_cast<int>(_channels.size());
  Mix_AllocateChannels(first * 2);
  _channels.resize(static_cast<std::size_t>(first) * 2);
  return first;
}

int MixerOutput::Play(AudioClip& clip, double offset, bool loop, float volume) {
  Mix_Chunk* chunk = clip.MixerChunk();
  if (!chunk) return kNoVoice;
  const int channel = FreeChannel();
  // Taken only after FreeChannel, which may resize the vector and leave earlier references
  // dangling.
  Channel& c = _channels[static_cast<std::size_t>(channel)];
  Mix_Chunk* play = chunk;
  if (offset > 0) {
    // Half a second at 44100 Hz with 4-byte frames skips 22050 * 4 = 88200 bytes. Cutting to whole
    // frames before multiplying keeps the window from starting inside a frame.
    const Uint32 skip = static_cast<Uint32>(offset * _frequency) * static_cast<Uint32>(_frameBytes);
    if (skip >= chunk->alen) return kNoVoice;  // starts past the end: nothing to hear
    // A window onto the clip's own samples (not copied, not freed with the window).
    c.view = Mix_QuickLoad_RAW(chunk->abuf + skip, chunk->alen - skip);
    play = c.view;
    loop = false;  // the frame-time tracker restarts a looping clip from its start
  }
  Mix_Volume(channel, MixerVolume(volume));
  if (!play || Mix_PlayChannel(channel, play, loop ? -1 : 0) < 0) {
    Log::Warning("Could not play \"" + clip.File().string() + "\": " + Mix_GetError());
    if (c.view) Mix_FreeChunk(c.view);
    c.view = nullptr;
    return kNoVoice;
  }
  // Reserved only once playback has begun, so the earlier returns leave the channel free. It stays
  // reserved until Stop, even if the mixer runs out of samples sooner.
  c.reserved = true;
  return channel;
}

void MixerOutput::Stop(int voice) {
  if (voice < 0 || voice >= static_cast<int>(_channels.size())) return;
  Channel& c = _channels[static_cast<std::size_t>(voice)];
  Mix_HaltChannel(voice);
  if (c.view) Mix_FreeChunk(c.view);
  c.view = nullptr;
  c.reserved = false;
}

void MixerOutput::SetVolume(int voice, float volume) {
  if (voice >= 0 && voice < static_cast<int>(_channels.size())) Mix_Volume(voice, MixerVolume(volume));
}

void MixerOutput::SetPaused(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace Engine
