#pragma once
// Where the sound goes: the device's mixer, or nowhere (the silent mixer). Which sources
// play, and for how long, is tracked in frame time by AudioSystem in both cases; an output
// only makes the sound.

namespace Engine {

class AudioClip;

class AudioOutput {
 public:
  static constexpr int kNoVoice = -1;

  virtual ~AudioOutput() = default;
  virtual bool IsDevice() const = 0;
  // Starts `clip` from `offset` seconds, looping from its start when `loop`. Returns a
  // voice, or kNoVoice when nothing is heard.
  virtual int Play(AudioClip& clip, double offset, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  // Holds every voice where it is (the app in the background) or lets them go on.
  virtual void SetPaused(bool paused) = 0;
};

class SilentOutput : public AudioOutput {
 public:
  bool IsDevice() const override { return false; }
  int Play(AudioClip&, double, bool, float) override { return kNoVoice; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  void SetPaused(bool) override {}
};

}  // namespace Engine
