/*
 * Keeps the list of playing sources and advances each by the frame's delta in the Input phase.
 * Sources add and remove themselves through StartTracking and StopTracking, and each remembers its
 * index in the list, so removal needs no search. The list holds plain pointers, so a source must
 * stop before it is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <stdexcept>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

namespace {
AudioSystem* g_current = nullptr;

std::unique_ptr<AudioOutput> MakeOutput(AudioMode mode) {
  if (mode == AudioMode::Silent) return std::make_unique<SilentOutput>();
  std::string error;
  if (auto mixer = MixerOutput::Open(error)) return mixer;
  Log::Warning("No audio device (" + error + "): sounds are tracked silently");
  return std::make_unique<SilentOutput>();
}
}  // namespace

AudioSystem::AudioSystem(Runtime& runtime, AudioMode mode) : AudioSystem(runtime, MakeOutput(mode)) {}

AudioSystem::AudioSystem(Runtime& runtime, std::unique_ptr<AudioOutput> output)
    : _runtime(runtime), _output(std::move(output)) {
  // The first system made stays current until it is destroyed; a later one does not replace it.
  if (g_current == nullptr) g_current = this;
  // First in the frame, right after the clock: time has passed for every playing source.
  _subscriptions += runtime.Phase(FramePhase::Input).Subscribe([this] { Advance(_runtime.GetClock().DeltaTime()); });
}

AudioSystem::~AudioSystem() {
  // Frame calls end first. Each Stop then removes its source from the list, which ends the loop,
  // and needs the output that is still alive here.
  _subscriptions.Dispose();
  while (!_playing.empty()) _playing.back()->Stop();
  if (g_current == this) g_current = nullptr;
}

AudioSystem& AudioSystem::Current() {
  if (g_current == nullptr)
    throw std::logic_error("No audio system exists: create an Engine::AudioSystem for the runtime first");
  return *g_current;
}

bool AudioSystem::HasCurrent() { return g_current != nullptr; }

void AudioSystem::SetPaused(bool paused) {
  if (_paused == paused) return;
  _paused = paused;
  _output->SetPaused(paused);
}

void AudioSystem::StartTracking(AudioSource& source) {
  source._playSlot = _playing.size();
  _playing.push_back(&source);
}

void AudioSystem::StopTracking(AudioSource& source) {
  const std::size_t slot = source._playSlot;
  // A source that is not tracked has the largest possible slot number, so it leaves here.
  if (slot >= _playing.size() || _playing[slot] != &source) return;
  _playing[slot] = _playing.back();
  _playing[slot]->_playSlot = slot;
  _playing.pop_back();
  // Stopping A in [A, B, C] leaves [C, B]. This comes last because, when the source is itself the
  // final entry, the lines above write its old slot back.
  source._playSlot = AudioSource::kNotPlaying;
}

void AudioSystem::Advance(double seconds) {
  // A source that ends leaves its slot to the last one, which is then looked at in turn.
  for (std::size_t i = 0; i < _playing.size();) {
    AudioSource* source = _playing[i];
    source->Advance(seconds);
    if (i < _playing.size() && _playing[i] == source) ++i;
  }
}

}  // namespace Engine
