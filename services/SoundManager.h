#pragma once
// Plays every sound of the game: button clicks, the colouring sound of a move and the
// background music. Each request starts a sound container (SoundContainer.h) under the
// surviving object "SoundContainers"; a clean-up pass every frame removes the containers
// that have finished or were stopped. Whether a new sound is heard follows the player's
// music switch (for music) or sound switch (for everything else) when it starts.
//
// The state dump's "sound" section lists the live sounds: { "playing": [ { "type": "BACKGROUND",
// "isMusic": true, "volume": 1, "mute": false, "isPlaying": true }, ... ] }, oldest first.
//
// Clips come from the packaged folders "Sounds/<type name>/", in file-name order. A type
// whose folder holds no clip plays nothing: the request writes a log line and returns 0
// (or no source).

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"
#include "engine/runtime/Subscription.h"
#include "services/SoundContainer.h"
#include "services/SoundTypeList.h"

namespace Tovik::Pigmora {

class SoundManager : public IService, public ISoundManager {
 public:
  static constexpr const char* kSoundsRootName = "SoundContainers";
  static constexpr int kTypeCount = 4;
  static constexpr const char* kDumpSection = "sound";

  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::SoundManager"; }

  // `priority` and `returnHashCode` change nothing: every container plays at priority 128 and
  // the container's identity number is returned either way.
  int PlaySound(Enumerators::SoundType soundType, int priority, float volume, Engine::Transform* parent, bool isLoop,
                bool isPlaylist, bool dropOldBackgroundMusic, bool returnHashCode, bool isRandom) override;
  // Plays from the caller's clips, with `volume` as given (the switches are not consulted).
  // `clipIndex`, `priority` and `returnHashCode` change nothing.
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                                 Enumerators::SoundType soundType, int clipIndex, int priority, float volume,
                                 Engine::Transform* parent, bool isLoop, bool isPlaylist, bool dropOldBackgroundMusic,
                                 bool returnHashCode, bool isRandom) override;
  void SetMusicVolume(float value) override;
  void SetSoundVolume(float value) override;
  void TurnOffSound() override;
  void StopPlaying(Enumerators::SoundType soundType, int id) override;
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, int id) override;

  // The packaged folder of a type's clips: "Sounds/" + the type's name + "/".
  static std::string SoundFolder(Enumerators::SoundType soundType);
  // Music is every type whose name contains "BACKGROUND".
  static bool IsMusic(Enumerators::SoundType soundType);

  // The live containers, oldest first (for tests and diagnostics).
  const std::vector<std::unique_ptr<SoundContainer>>& SoundContainers() const { return _soundContainers; }

 private:
  SoundContainer* Start(Enumerators::SoundType soundType, SoundParam parameters, Engine::Transform* parent,
                        bool isPlaylist, bool isRandom, const void* clipList);
  SoundParam Parameters(Enumerators::SoundType soundType, std::shared_ptr<const AudioClipList> clips, bool isLoop,
                        bool isRandom, float volume) const;
  void DropBackgroundMusic();
  bool IsSwitchOn(bool isMusic) const;
  void Update();
  void DumpSounds(nlohmann::ordered_json& out) const;

  std::vector<SoundTypeList> _gameSounds;
  std::vector<std::unique_ptr<SoundContainer>> _soundContainers;
  std::vector<SoundContainer*> _containersToRemove;
  Engine::Transform* _soundsRoot = nullptr;
  IPlayerManager* _playerManager = nullptr;
  Engine::SubscriptionSet _disposables;
  int _nextId = 0;
};

}  // namespace Tovik::Pigmora
