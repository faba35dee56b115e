/*
 * Stands the playfield up on in-memory services and drives it frame by frame. The constructor
 * loads the playfield template, then fills and initialises the service locator; Start loads a
 * level and switches the game to running. Pointer methods only queue input, which the next frame
 * latches in its Input phase, while the game manager passes updates to the controller. Input,
 * device, resource root, locator and sound count are process-wide, so two worlds alive at once
 * would disturb each other.
 */
#include "PlayfieldWorld.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IService.h"
#include "core/Contracts/ISoundManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "core/Contracts/ITutorialManager.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/CurrentMoveController.h"
#include "game/GameController.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"
#include "player/Player.h"
#include "player/PlayerManager.h"
#include "player/UserLocalData.h"
#include "playfield/PlayfieldComponents.h"
#include "support/RulesDoubles.h"

using namespace Tovik::Pigmora;

namespace {

// The game service as far as the playfield needs it: it owns the controller and gives it
// the frames while the game runs.
class TestGameManager : public IService, public IGameManager {
 public:
  void Init() override {
    _controller = std::make_unique<Tovik::Pigmora::GameController>();
    _controller->Init();
    _subscriptions += Engine::Frames::EveryUpdate([this] {
      // The flag is tested in every frame, so pausing and resuming need no change to the
      // subscriptions.
      if (_running) _controller->Update();
    });
    _subscriptions += Engine::Frames::EveryLateUpdate([this] {
      if (_running) _controller->LateUpdate();
    });
  }
  void AfterInit() override { _controller->AfterInit(); }
  // The frame callbacks go first, so none can reach a disposed controller. The null check covers a
  // manager whose Init never ran.
  void Dispose() override {
    _subscriptions.Dispose();
    if (_controller) _controller->Dispose();
  }
  std::string ToString() const override { return "TestGameManager"; }
  bool IsGameRunning() const override { return _running; }
  // Call it only after Init, which creates the controller that this forwards to.
  void SetIsGameRunning(bool value) override {
    _running = value;
    _controller->PauseBalls(value);
  }
  Tovik::Pigmora::GameController* GameController() const override { return _controller.get(); }
  void StartGame() override {}
  void StopGame() override {}
  void RestartGame() override {}
  void DisposeLevelWinCheck() override {}

 private:
  std::unique_ptr<Tovik::Pigmora::GameController> _controller;
  Engine::SubscriptionSet _subscriptions;
  bool _running = false;
};

class CountingSoundManager : public IService, public ISoundManager {
 public:
  // Static, so PlayfieldWorld reads it without looking the service up. It outlives the service,
  // which is why each new world sets it back to zero.
  static inline int colorize = 0;
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "CountingSoundManager"; }
  int PlaySound(Enumerators::SoundType type, int priority, float volume, Engine::Transform* parent, bool isLoop,
                bool isPlaylist, bool dropOld, bool returnHashCode, bool isRandom) override {
    // A sound counts only when every argument has the expected value: COLORIZE at volume 0.5 still
    // returns 0 but leaves the count alone.
    const bool asSpecified = priority == 128 && volume == 1.0f && !parent && !isLoop && !isPlaylist && !dropOld &&
                             !returnHashCode && !isRandom;
    if (type == Enumerators::SoundType::COLORIZE && asSpecified) ++colorize;
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&, Enumerators::SoundType, int,
                                 int, float, Engine::Transform*, bool, bool, bool, bool, bool) override {
    return nullptr;
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
  void TurnOffSound() override {}
  void StopPlaying(Enumerators::SoundType, int) override {}
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int) override {}
};

// A fresh player record kept in memory.
class MemoryDataManager : public IService, public IDataManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "MemoryDataManager"; }
  UserLocalData* CachedUserLocalData() const override { return _data.get(); }
  void SetCachedUserLocalData(std::shared_ptr<UserLocalData> value) override { _data = std::move(value); }
  void StartLoadCache() override {}
  void SaveAllCache() override {}
  std::shared_ptr<Engine::Sprite> GetSpriteFromTexture(std::shared_ptr<Engine::Texture>) override { return nullptr; }

 private:
  // Filled from the start, so CachedUserLocalData gives a record before one has been set. The raw
  // pointer it hands out stays good only while this record is held.
  std::shared_ptr<UserLocalData> _data = std::make_shared<UserLocalData>();
};

}  // namespace

// The physics world and the scenes are built on the runtime, which the class declares ahead of
// them: it is constructed first and destroyed last.
PlayfieldWorld::PlayfieldWorld() : _physics(_runtime), _scenes(_runtime) {
  Engine::Input::Current().Reset();
  Engine::Device::Current().Reset();
  Engine::Resources::SetRoot(PIGMORA_SOURCE_DIR "/assets");
  Engine::RegisterPhysicsComponents();
  Engine::RegisterRenderComponents();
  RegisterPlayfieldComponents();
  CountingSoundManager::colorize = 0;
  _subscriptions += _runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });

  auto playfield = Engine::Resources::LoadTemplate("Prefabs/LiquidCompressible (3D)");
  if (!playfield) throw std::runtime_error("no playfield template");
  _liquid = playfield->Instantiate()->GetComponent<LiquidCompressible>();

  GameClient::ResetInstance([this](ServiceLocatorBase& locator) {
    // The game controller's rules look these up; the playfield tests only need them there.
    TestSupport::AddRulesDoubles(locator, _journal);
    locator.AddService<IDataManager>(std::make_unique<MemoryDataManager>());
    locator.AddService<ISoundManager>(std::make_unique<CountingSoundManager>());
    locator.AddService<IGameManager>(std::make_unique<TestGameManager>());
  });
  // The order matters: the game manager creates its controller in Init and already uses it in
  // AfterInit.
  GameClient::Instance().InitServices();
  GameClient::Instance().AfterInitServices();
  // The count runs for the life of the world; a second Start does not reset it.
  _subscriptions += _liquid->OnMakeMove.Add([this] { ++_moves; });
}

// This body runs before the members are destroyed, so the services are disposed while the runtime,
// the scenes and the journal still exist. Resetting the input keeps a button left down from
// reaching later tests.
PlayfieldWorld::~PlayfieldWorld() {
  GameClient::Instance().Dispose();
  GameClient::ResetInstance();
  Engine::Input::Current().Reset();
}

// The level is copied, so a temporary may be passed. No frame runs in here; the caller advances
// the game with Frames.
void PlayfieldWorld::Start(const Level& level, int moves, PairPassKind pass) {
  _liquid->SetLevel(std::make_shared<const Level>(level));
  _liquid->LoadLevel();
  _liquid->SetPairPass(pass);
  Controller().CurrentMoveController()->StartLevelSteps(moves);
  _liquid->InitAtGameStart();
  SetRunning(true);
}

void PlayfieldWorld::SetRunning(bool running) { GameClient::Get<IGameManager>()->SetIsGameRunning(running); }

void PlayfieldWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) _runtime.RunFrame();
}

void PlayfieldWorld::PointAt(Engine::Vector3 world) {
  const Engine::Vector3 screen = _liquid->cam->WorldToScreenPoint(world);
  Engine::Input::Current().QueuePointer({screen.x, screen.y});
}

// Position and button are queued before the one frame runs, so the press lands at the given point
// and not where the pointer was before.
void PlayfieldWorld::Press(Engine::Vector3 world) {
  PointAt(world);
  Engine::Input::Current().QueueMouseButton(0, true);
  Frames(1);
}

void PlayfieldWorld::Release(Engine::Vector3 world) {
  PointAt(world);
  Engine::Input::Current().QueueMouseButton(0, false);
  Frames(1);
}

void PlayfieldWorld::Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames) {
  Press(from);
  for (int k = 1; k <= dragFrames; ++k) {
    // Dividing by dragFrames + 1 keeps the last drag point short of the target, which Release then
    // reaches. With 6 drag frames the points lie at 1/7 to 6/7 of the way, and the swipe takes 8
    // frames in all; with 0 it is just a press and a release.
    PointAt(Engine::Vector3::Lerp(from, to, static_cast<float>(k) / (dragFrames + 1)));
    Frames(1);
  }
  Release(to);
}

GameController& PlayfieldWorld::Controller() const { return *GameClient::Get<IGameManager>()->GameController(); }

const std::vector<Drop*>& PlayfieldWorld::Drops() const { return _liquid->Drops(); }

// The index follows the order of Drops, as the entries of Colours do; one out of range throws
// std::out_of_range.
Engine::Vector3 PlayfieldWorld::PositionOf(int drop) const { return Drops().at(drop)->Transf()->Position(); }

std::vector<int> PlayfieldWorld::Colours() const {
  std::vector<int> out;
  for (const Drop* d : Drops()) out.push_back(d->colour);
  return out;
}

int PlayfieldWorld::Moves() const { return _moves; }

int PlayfieldWorld::Sounds() const { return CountingSoundManager::colorize; }
