#pragma once
// Plays one audio clip: volume, loop, mute, start position, priority. Its playback position
// advances in frame time (see AudioSystem); a clip that is not looping stops by itself when
// the position reaches its length. Deactivating or destroying the object stops it.
//
// Template fields: "clip" (a resource path, "Sounds/CLICK/click1"), "volume" (1),
// "loop" (false), "mute" (false), "playOnAwake" (false: true plays whenever it is enabled),
// "priority" (128).

#include <cstddef>
#include <memory>

#include "engine/scene/Component.h"

namespace Engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Component {
 public:
  static constexpr int kDefaultPriority = 128;

  const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
  // A new clip stops the one playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const { return _volume; }
  void SetVolume(float volume);  // 0..1
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  bool Mute() const { return _mute; }
  void SetMute(bool mute);
  // 0 (highest) .. 256 (lowest). Every source gets a mixer channel, so none is ever culled;
  // the value is kept for those that read it.
  int Priority() const { return _priority; }
  void SetPriority(int priority);
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool value) { _playOnAwake = value; }

  // Seconds into the clip. Set before Play, it is where playback starts; set while playing,
  // playback jumps there.
  float Time() const { return static_cast<float>(_time); }
  void SetTime(float seconds);

  // From Time() (0 after a stop or a natural end); a source that is playing starts over.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playSlot != kNotPlaying; }

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;
  static constexpr std::size_t kNotPlaying = static_cast<std::size_t>(-1);

  void Advance(double seconds);
  void StartVoice(double offset);
  void StopVoice();
  float HeardVolume() const { return _mute ? 0.f : _volume; }

  std::shared_ptr<AudioClip> _clip;
  float _volume = 1;
  bool _loop = false;
  bool _mute = false;
  bool _playOnAwake = false;
  int _priority = kDefaultPriority;
  double _time = 0;
  AudioSystem* _system = nullptr;
  std::size_t _playSlot = kNotPlaying;
  int _voice = -1;
  bool _voiceLoops = false;  // the mixer loops the voice by itself
};

}  // namespace Engine
