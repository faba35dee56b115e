#pragma once
// The device's sound through SDL_mixer. Each playing source holds one mixer channel until
// its frame-time playback ends; channels are added when all are taken, so every source the
// game starts is heard.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

namespace Engine {

class MixerOutput : public AudioOutput {
 public:
  // Opens the default device; null (with the reason in `error`) when there is none.
  static std::unique_ptr<MixerOutput> Open(std::string& error);
  ~MixerOutput() override;

  bool IsDevice() const override { return true; }
  int Play(AudioClip& clip, double offset, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetPaused(bool paused) override;
  int ChannelCount() const { return static_cast<int>(_channels.size()); }

 private:
  MixerOutput(int frequency, int frameBytes);
  int FreeChannel();

  struct Channel {
    bool reserved = false;
    Mix_Chunk* view = nullptr;  // a window into a clip's samples, for a start part-way in
  };
  int _frequency;
  int _frameBytes;
  std::vector<Channel> _channels;
};

}  // namespace Engine
