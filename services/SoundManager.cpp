/*
 * Loads the clip lists of the sound types at Init, then turns each play request into a container
 * that the per-frame Update later retires. Both PlaySound overloads build their settings with
 * Parameters and hand them to Start, which creates the container, numbers it and appends it to
 * _soundContainers. Stopping a sound marks its container and leaves the removal to Update. Init
 * must run first, because it sets the root object, the player manager and the frame callback that
 * the rest depends on.
 */
#include "services/SoundManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Automation/GameDump.h"
#include "engine/runtime/Frames.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "player/Player.h"

namespace Tovik::Pigmora {

using Enumerators::SoundType;

namespace {
// Room for the containers that end in one frame, so the clean-up never allocates.
constexpr std::size_t kRemovalCapacity = 32;
}  // namespace

std::string SoundManager::SoundFolder(SoundType soundType) {
  switch (soundType) {
    case SoundType::CLICK:
      return "Sounds/CLICK/";
    case SoundType::BACKGROUND:
      return "Sounds/BACKGROUND/";
    case SoundType::COLORIZE:
      return "Sounds/COLORIZE/";
    default:
      return "Sounds/" + Enumerators::ToString(soundType) + "/";
  }
}

// The answer picks the player switch in PlaySound and, stored as isBackground, decides which
// volume setter reaches the container and whether DropBackgroundMusic stops it.
bool SoundManager::IsMusic(SoundType soundType) {
  return Enumerators::ToString(soundType).find("BACKGROUND") != std::string::npos;
}

void SoundManager::Init() {
  _playerManager = GameClient::Get<IPlayerManager>();

  Engine::SceneObject* root = Engine::SceneObject::Create(kSoundsRootName);
  // Keeping the root across scene loads is what lets _soundsRoot stay a plain pointer for later
  // Start calls.
  Engine::SceneObject::DontDestroyOnLoad(root);
  _soundsRoot = &root->GetTransform();

  _soundContainers.clear();
  _containersToRemove.clear();
  _containersToRemove.reserve(kRemovalCapacity);

  _gameSounds.clear();
  // Casts 0 to kTypeCount - 1 to the enum, so its values must run from 0 without gaps. A type
  // numbered 4 would get no list, and PlaySound would return 0 for it.
  for (int value = 0; value < kTypeCount; ++value) {
    const auto type = static_cast<SoundType>(value);
    SoundTypeList list;
    list.soundType = type;
    list.audioTypeClips =
        std::make_shared<const AudioClipList>(Engine::Resources::LoadAll<Engine::AudioClip>(SoundFolder(type)));
    _gameSounds.push_back(std::move(list));
  }

  // Both callbacks capture this, so the manager must stay at its address for as long as they are
  // subscribed.
  _disposables += Engine::Frames::EveryUpdate([this] { Update(); });
  _disposables += GameDump::AddSection(kDumpSection, [this](nlohmann::ordered_json& out) { DumpSounds(out); });
}

void SoundManager::DumpSounds(nlohmann::ordered_json& out) const {
  nlohmann::ordered_json playing = nlohmann::ordered_json::array();
  for (const auto& container : _soundContainers) {
    // A container can outlast its scene object until Update removes it, and its source must not be
    // read then.
    if (!container->Exists()) continue;
    const Engine::AudioSource& source = *container->audioSource;
    // Three decimals hide float noise: 0.7 held as a float is about 0.69999999 as a double, and is
    // written as 0.7.
    playing.push_back({{"type", Enumerators::ToString(container->soundType)},
                       {"isMusic", container->soundParameters.isBackground},
                       {"volume", std::round(source.Volume() * 1000.0) / 1000.0},
                       {"mute", source.Mute()},
                       {"isPlaying", source.IsPlaying()}});
  }
  out["playing"] = std::move(playing);
}

void SoundManager::AfterInit() {}
void SoundManager::Dispose() {}

bool SoundManager::IsSwitchOn(bool isMusic) const {
  // The local player is dereferenced here, so it must exist before the first sound from a type's
  // folder is requested.
  const Player& player = *_playerManager->LocalPlayer();
  return isMusic ? player.IsMusicOn() : player.IsSoundsOn();
}

SoundParam SoundManager::Parameters(SoundType soundType, std::shared_ptr<const AudioClipList> clips, bool isLoop,
                                    bool isRandom, float volume) const {
  SoundParam parameters;
  parameters.audioClips = std::move(clips);
  parameters.isBackground = IsMusic(soundType);
  parameters.isMute = false;
  parameters.playOnAwake = false;
  parameters.isLoop = isLoop;
  parameters.isRandom = isRandom;
  parameters.volume = volume;
  parameters.priority = Engine::AudioSource::kDefaultPriority;
  parameters.startPosition = 0;
  return parameters;
}

int SoundManager::PlaySound(SoundType soundType, int /*priority*/, float volume, Engine::Transform* parent, bool isLoop,
                            bool isPlaylist, bool dropOldBackgroundMusic, bool /*returnHashCode*/, bool isRandom) {
  // Must come before Start: the drop stops each background container in the list and would
  // otherwise stop the new one too. It takes effect even when the request then finds no clips.
  if (dropOldBackgroundMusic) DropBackgroundMusic();
  const auto list = std::find_if(_gameSounds.begin(), _gameSounds.end(),
                                 [soundType](const SoundTypeList& l) { return l.soundType == soundType; });
  if (list == _gameSounds.end() || list->audioTypeClips->empty()) {
    Engine::Log::Info("No sound clips in " + SoundFolder(soundType) + ": " + Enumerators::ToString(soundType) +
                      " plays nothing");
    return 0;
  }
  // A sound whose switch is off still starts, at volume 0 with mute left false. It gets an
  // identity, appears in the dump and can be raised later by SetMusicVolume or SetSoundVolume.
  const bool heard = IsSwitchOn(IsMusic(soundType));
  SoundParam parameters = Parameters(soundType, list->audioTypeClips, isLoop, isRandom, heard ? volume : 0.f);
  return Start(soundType, std::move(parameters), parent, isPlaylist, isRandom, list->audioTypeClips.get())->identity;
}

Engine::AudioSource* SoundManager::PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips,
                                             SoundType soundType, int /*clipIndex*/, int /*priority*/, float volume,
                                             Engine::Transform* parent, bool isLoop, bool isPlaylist,
                                             bool dropOldBackgroundMusic, bool /*returnHashCode*/, bool isRandom) {
  if (dropOldBackgroundMusic) DropBackgroundMusic();
  if (clips.empty()) {
    Engine::Log::Info("No sound clips given: " + Enumerators::ToString(soundType) + " plays nothing");
    return nullptr;
  }
  // The container plays from its own copy of the list, so the caller may change its vector
  // afterwards. The address of the original is passed on as the key StopPlaying compares.
  SoundParam parameters = Parameters(soundType, std::make_shared<const AudioClipList>(clips), isLoop, isRandom, volume);
  return Start(soundType, std::move(parameters), parent, isPlaylist, isRandom, &clips)->audioSource;
}

SoundContainer* SoundManager::Start(SoundType soundType, SoundParam parameters, Engine::Transform* parent,
                                    bool isPlaylist, bool isRandom, const void* clipList) {
  auto container = std::make_unique<SoundContainer>();
  container->Init(*_soundsRoot, soundType, std::move(parameters), isPlaylist, isRandom);
  // 0 stays reserved: StopPlaying reads it as "whichever comes first", and PlaySound returns it
  // when nothing was started. The first container gets 1.
  if (++_nextId == 0) ++_nextId;
  container->identity = _nextId;
  container->clipList = clipList;
  // Init has already placed the object under the root, and a given parent takes it over here. From
  // then on the object can vanish with that parent, which Update notices through Exists.
  if (parent != nullptr) container->container->SetParent(&parent->Object(), true);
  _soundContainers.push_back(std::move(container));
  // The pointer survives growth of the vector, which moves only the owning pointers, and ends when
  // Update erases the entry.
  return _soundContainers.back().get();
}

void SoundManager::DropBackgroundMusic() {
  for (auto& container : _soundContainers)
    if (container->soundParameters.isBackground) container->Stop();
}

// Reaches the containers already in the list and stores nothing for later ones, which start at the
// volume their own request gives.
void SoundManager::SetMusicVolume(float value) {
  for (auto& container : _soundContainers) {
    if (!container->soundParameters.isBackground) continue;
    container->soundParameters.volume = value;
    if (container->Exists()) container->audioSource->SetVolume(value);
  }
}

void SoundManager::SetSoundVolume(float value) {
  for (auto& container : _soundContainers) {
    if (container->soundParameters.isBackground) continue;
    container->soundParameters.volume = value;
    if (container->Exists()) container->audioSource->SetVolume(value);
  }
}

// Marks music as well as effects. The player's switches stay as they are, so later requests are
// heard as before.
void SoundManager::TurnOffSound() {
  for (auto& container : _soundContainers) container->Stop();
}

// Stops one container at most, the first match in start order. With id 0 and three CLICK sounds
// running, the oldest stops and the other two play on.
void SoundManager::StopPlaying(SoundType soundType, int id) {
  for (auto& container : _soundContainers) {
    if (container->soundType == soundType && (id == 0 || container->identity == id)) {
      container->Stop();
      return;
    }
  }
}

void SoundManager::StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips, int id) {
  for (auto& container : _soundContainers) {
    // Compares the vector's address, not its contents: the caller must pass the same vector object
    // it gave to PlaySound, as an equal copy matches nothing.
    if (container->clipList == &clips && (id == 0 || container->identity == id)) {
      container->Stop();
      return;
    }
  }
}

// Every frame: cheap when nothing plays, and never allocates (the removal list keeps its room).
// All calls come from the main thread, so the scan needs no lock.
void SoundManager::Update() {
  if (_soundContainers.empty()) return;
  for (auto& owned : _soundContainers) {
    SoundContainer& container = *owned;
    if (container.forceClose) {
      container.Dispose();
      // Only noted here, because erasing from _soundContainers inside this loop would invalidate
      // its iterators.
      _containersToRemove.push_back(&container);
    } else if (!container.Exists()) {
      // Destroyed with a caller's parent: removed at a later clean-up.
      container.forceClose = true;
    } else if (container.audioSource->IsPlaying()) {
      continue;
    } else if (container.isPlaylist && container.PlayNextSound()) {
      // PlayNextSound moves the index and restarts the source, so it may be called only after
      // IsPlaying has turned false.
      continue;
    } else {
      container.Dispose();
      _containersToRemove.push_back(&container);
    }
  }
  if (_containersToRemove.empty()) return;
  // The survivors keep their order, which the dump and the first-match search of StopPlaying
  // depend on.
  std::erase_if(_soundContainers, [this](const std::unique_ptr<SoundContainer>& container) {
    return std::find(_containersToRemove.begin(), _containersToRemove.end(), container.get()) !=
           _containersToRemove.end();
  });
  // The erase has freed these containers, so their pointers must not last into the next frame.
  _containersToRemove.clear();
}

}  // namespace Tovik::Pigmora
