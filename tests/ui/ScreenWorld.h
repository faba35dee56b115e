#pragma once
// The screens over a small set of services: the real object loader and UI manager with every
// page and popup, a game service whose running flag the test sets (with the real game
// controller over the playfield, whose events the game page follows), a state service and a
// sound service that record what they are asked, the real data service and profile over a
// scratch storage folder, and the game's own classes for the services the screens only look up.
// Headless, with the engine objects a run has (fixed 1/60 s frames, physics, UI, tweens), the
// game's playfield and canvas; clicks go through the real input path.
//
//   ScreenWorld world;
//   world.ui->DrawPopup<QuitGamePopup>({}, true);
//   world.Click("QuitGamePopup", "btnNo");

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/LoadObjectsManager.h"
#include "engine/host/Automation.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Storage.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"
#include "game/GameController.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"
#include "playfield/PlayfieldComponents.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalizationManager.h"
#include "support/ScratchFolder.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/MenuManager.h"
#include "ui/Tutorials/TutorialManager.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"

namespace UiTest {

using Log = std::vector<std::string>;

class FakeGameManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IGameManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "UiTest::FakeGameManager"; }
  bool IsGameRunning() const override { return running; }
  void SetIsGameRunning(bool value) override { running = value; }
  Tovik::Pigmora::GameController* GameController() const override { return controller.get(); }
  void StartGame() override {}
  void StopGame() override {}
  void RestartGame() override {}
  void DisposeLevelWinCheck() override {}
  bool running = false;
  std::unique_ptr<Tovik::Pigmora::GameController> controller;
};

class RecordingAppStateManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IAppStateManager {
 public:
  explicit RecordingAppStateManager(Log& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "UiTest::RecordingAppStateManager"; }
  Tovik::Pigmora::Enumerators::AppState AppState() const override { return _state; }
  void SetAppState(Tovik::Pigmora::Enumerators::AppState value) override { _state = value; }
  void ChangeAppState(Tovik::Pigmora::Enumerators::AppState stateTo) override {
    _log.push_back("ChangeAppState " + Tovik::Pigmora::Enumerators::ToString(stateTo));
    _state = stateTo;
  }

 private:
  Log& _log;
  Tovik::Pigmora::Enumerators::AppState _state{};
};

class RecordingSoundManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::ISoundManager {
 public:
  explicit RecordingSoundManager(Log& log) : _log(log) {}
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "UiTest::RecordingSoundManager"; }
  int PlaySound(Tovik::Pigmora::Enumerators::SoundType soundType, int, float, Engine::Transform*, bool, bool, bool,
                bool, bool) override {
    _log.push_back("PlaySound " + Tovik::Pigmora::Enumerators::ToString(soundType));
    return 0;
  }
  Engine::AudioSource* PlaySound(const std::vector<std::shared_ptr<Engine::AudioClip>>&,
                                 Tovik::Pigmora::Enumerators::SoundType, int, int, float, Engine::Transform*, bool,
                                 bool, bool, bool, bool) override {
    return nullptr;
  }
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
  void TurnOffSound() override {}
  void StopPlaying(Tovik::Pigmora::Enumerators::SoundType, int) override {}
  void StopPlaying(const std::vector<std::shared_ptr<Engine::AudioClip>>&, int) override {}

 private:
  Log& _log;
};

// Analytics that go nowhere: the world has no Facebook service for the real one to reach.
class QuietAnalyticsManager : public Tovik::Pigmora::IService, public Tovik::Pigmora::IAnalyticsManager {
 public:
  void Init() override {}
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "UiTest::QuietAnalyticsManager"; }
  void ThrowAnalyticsEvent(Tovik::Pigmora::Enumerators::AnalyticEventType, Tovik::Pigmora::Enumerators::AnalyticType,
                           const std::string&) override {}
  void ThrowAnalyticsEvent(const std::string&, Tovik::Pigmora::Enumerators::AnalyticType, const std::string&) override {
  }
  void ThrowMultiAnalyticsEvent(const std::string&, Tovik::Pigmora::Enumerators::AnalyticType,
                                const Tovik::Pigmora::ObjectDictionary&) override {}
  void ThrowMultiAnalyticsEvent(Tovik::Pigmora::Enumerators::AnalyticEventType,
                                Tovik::Pigmora::Enumerators::AnalyticType,
                                const Tovik::Pigmora::ObjectDictionary&) override {}
};

class ScreenWorld {
 public:
  ScreenWorld() {
    using namespace Tovik::Pigmora;
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Current() = Engine::Input();
    Engine::Device::Current().Reset();
    Engine::Storage::SetDataDir(storage.Path());
    Engine::RegisterRenderComponents();
    Engine::RegisterPhysicsComponents();
    Engine::UI::RegisterUiComponents();
    RegisterPlayfieldComponents();
    UiComponents::Register();
    latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    scenes.RegisterScene("Screens", [](Engine::Scene&) {
      Engine::Resources::LoadTemplate(GameScenes::kPlayfieldTemplate)->Instantiate();
      Engine::Resources::LoadTemplate(GameScenes::kCanvasTemplate)->Instantiate();
    });
    scenes.LoadScene("Screens");
    GameClient::ResetInstance([this](ServiceLocatorBase& l) {
      l.AddService<ILoadObjectsManager>(std::make_unique<LoadObjectsManager>());
      l.AddService<IUIManager>(std::make_unique<UIManager>());
      l.AddService<IAppStateManager>(std::make_unique<RecordingAppStateManager>(log));
      auto gameManager = std::make_unique<FakeGameManager>();
      game = gameManager.get();
      l.AddService<IGameManager>(std::move(gameManager));
      l.AddService<ISoundManager>(std::make_unique<RecordingSoundManager>(log));
      l.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
      l.AddService<IDataManager>(std::make_unique<DataManager>());
      l.AddService<ILocalizationManager>(std::make_unique<LocalizationManager>());
      l.AddService<IAdsManager>(std::make_unique<AdsManager>());
      l.AddService<IAnalyticsManager>(std::make_unique<QuietAnalyticsManager>());
      l.AddService<Tovik::Tutorial::ITutorialManager>(std::make_unique<Tovik::Tutorial::TutorialManager>());
      l.AddService<IMenuManager>(std::make_unique<MenuManager>());
    });
    // In the game's order: the profile before the screens, the game controller after them,
    // everything made before the screens reach each other.
    dynamic_cast<IService*>(GameClient::Get<ILocalizationManager>())->Init();
    dynamic_cast<IService*>(GameClient::Get<IPlayerManager>())->Init();
    dynamic_cast<IService*>(GameClient::Get<IDataManager>())->Init();
    ui = dynamic_cast<UIManager*>(GameClient::Get<IUIManager>());
    ui->Init();
    game->controller = std::make_unique<GameController>();
    game->controller->Init();
    ui->AfterInit();
    game->controller->AfterInit();
    // The loading state: the (fresh) record is read, so the profile may save; it asks for the
    // main menu, which is not what a test asks.
    GameClient::Get<IDataManager>()->StartLoadCache();
    log.clear();
  }
  ~ScreenWorld() {
    ui->Dispose();
    game->controller->Dispose();
    Tovik::Pigmora::GameClient::ResetInstance();
    latch.Dispose();
    Engine::Input::Current() = Engine::Input();
    Engine::Storage::SetDataDir({});
  }
  ScreenWorld(const ScreenWorld&) = delete;
  ScreenWorld& operator=(const ScreenWorld&) = delete;

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }

  Engine::ClickTarget Target(const std::string& screen, const std::string& field) {
    return Tovik::Pigmora::ScreenAutomation::ResolveClick(*ui, screen, field);
  }
  // Pressed in one frame, released in the next; fails the test when the widget can't be tapped.
  void Click(const std::string& screen, const std::string& field) {
    const Engine::ClickTarget target = Target(screen, field);
    ASSERT_TRUE(target.found) << screen << "." << field << ": " << target.error;
    Engine::Input::Current().QueuePointer(target.point);
    Engine::Input::Current().QueueMouseButton(0, true);
    runtime.RunFrame();
    Engine::Input::Current().QueueMouseButton(0, false);
    runtime.RunFrame();
  }
  nlohmann::ordered_json Screens() { return Tovik::Pigmora::ScreenAutomation::DumpScreens(*ui); }

  Log log;
  TestSupport::ScratchFolder storage;
  Engine::Runtime runtime;
  Engine::PhysicsWorld physics{runtime};
  Engine::SceneManager scenes{runtime};
  Engine::UI::UiSystem uiSystem{runtime};
  Engine::TweenRunner tweens{runtime};
  Engine::Subscription latch;
  Tovik::Pigmora::UIManager* ui = nullptr;
  FakeGameManager* game = nullptr;
};

}  // namespace UiTest
