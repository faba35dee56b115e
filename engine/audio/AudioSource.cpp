/*
 * Keeps a source's position in frame time and starts, stops and re-levels the output's voice to
 * match. Play registers with the current AudioSystem, whose Advance moves the position on and
 * wraps or stops it at the clip's end. Playing is judged by the tracking slot, not by the voice,
 * so a source runs its full length even when the output returns no voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
// A clip counts as finished when its position is this close to its length: frame deltas
// are floats, and 18 frames of 1/60 s must finish a 0.3 s clip.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == _clip) return;
  Stop();
  _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.f, 1.f);
  if (_voice >= 0) _system->Output().SetVolume(_voice, HeardVolume());
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  if (_voice >= 0) _system->Output().SetVolume(_voice, HeardVolume());
}

void AudioSource::SetPriority(int priority) { _priority = std::clamp(priority, 0, 256); }

void AudioSource::SetTime(float seconds) {
  const double length = _clip ? _clip->Length() : 0;
  _time = std::clamp(static_cast<double>(seconds), 0.0, length);
  // A voice cannot be moved, so a jump replaces it with one started at the new position.
  if (IsPlaying()) StartVoice(_time);
}

void AudioSource::Play() {
  if (!_clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  // Only a source already playing goes back to 0; a stopped one keeps the position given to
  // SetTime.
  if (IsPlaying()) {
    _time = 0;
  } else {
    _system = &AudioSystem::Current();
    _system->StartTracking(*this);
  }
  StartVoice(_time);
}

void AudioSource::Stop() {
  if (!IsPlaying()) return;
  // The voice goes first, while its output is at hand; StopTracking then clears the slot that
  // IsPlaying reads.
  StopVoice();
  _system->StopTracking(*this);
  _time = 0;
}

void AudioSource::StartVoice(double offset) {
  StopVoice();
  _voiceLoops = _loop && offset <= 0;
  _voice = _system->Output().Play(*_clip, offset, _voiceLoops, HeardVolume());
}

void AudioSource::StopVoice() {
  if (_voice >= 0) _system->Output().Stop(_voice);
  _voice = -1;
}

void AudioSource::Advance(double seconds) {
  _time += seconds;
  const double length = _clip->Length();
  if (_time + kEndEpsilon < length) return;
  if (!_loop || length <= 0) {
    Stop();
    return;
  }
  // A 0.5 s loop at 0.49 s that gets 0.03 s more reaches 0.52 s and wraps to 0.02 s. A remainder
  // within the epsilon of the length counts as a completed turn and becomes 0.
  _time = std::fmod(_time, length);
  if (_time + kEndEpsilon >= length) _time = 0;
  // A voice started part-way in, or before looping was switched on, plays once: the
  // looping starts here, from the clip's start.
  if (!_voiceLoops) StartVoice(0);
}

void AudioSource::Load(const nlohmann::json& fields, TemplateContext& context) {
  const std::string clip = context.String(fields, "clip", "");
  if (!clip.empty()) {
    _clip = Resources::Load<AudioClip>(clip);
    if (!_clip) context.Fail("clip", "no audio clip '" + clip + "'");
  }
  _volume = std::clamp(context.Float(fields, "volume", _volume), 0.f, 1.f);
  _loop = context.Bool(fields, "loop", _loop);
  _mute = context.Bool(fields, "mute", _mute);
  _playOnAwake = context.Bool(fields, "playOnAwake", _playOnAwake);
  _priority = std::clamp(context.Int(fields, "priority", _priority), 0, 256);
}

void AudioSource::OnEnable() {
  if (_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Engine
