#pragma once
// The screens over a small set of services: the real object loader and UI manager with every
// page and popup, a game service whose running flag the test sets, a state service and a sound
// service that record what they are asked, and the game's own classes for the services the
// screens only look up. Headless, with the engine objects a run has (fixed 1/60 s frames, UI,
// tweens) and the game's canvas; clicks go through the real input path.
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
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/ISoundManager.h"
#include "core/LoadObjectsManager.h"
#include "engine/host/Automation.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/LocalizationManager.h"
#include "services/TutorialManager.h"
#include "ui/Automation/ScreenAutomation.h"
#include "ui/MenuManager.h"
#include "ui/UIManager.h"
#include "ui/UiComponents.h"
#include "player/DataManager.h"
#include "player/PlayerManager.h"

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
  Tovik::Pigmora::GameController* GameController() const override { return nullptr; }
  void StartGame() override {}
  void StopGame() override {}
  void RestartGame() override {}
  void DisposeLevelWinCheck() override {}
  bool running = false;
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
  int PlaySound(Tovik::Pigmora::Enumerators::SoundType soundType, int, float, Engine::Transform*, bool, bool, bool, bool,
                bool) override {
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

class ScreenWorld {
 public:
  ScreenWorld() {
    using namespace Tovik::Pigmora;
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Current() = Engine::Input();
    Engine::Device::Current().Reset();
    Engine::RegisterRenderComponents();
    Engine::UI::RegisterUiComponents();
    UiComponents::Register();
    latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    scenes.RegisterScene("Screens", [](Engine::Scene&) {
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
      // The profile over an in-memory record (nothing is loaded or saved): pages read it in Init.
      l.AddService<IDataManager>(std::make_unique<DataManager>());
      l.AddService<IPlayerManager>(std::make_unique<PlayerManager>());
      l.AddService<ILocalizationManager>(std::make_unique<LocalizationManager>());
      l.AddService<IAdsManager>(std::make_unique<AdsManager>());
      l.AddService<IAnalyticsManager>(std::make_unique<AnalyticsManager>());
      l.AddService<Tovik::Tutorial::ITutorialManager>(std::make_unique<Tovik::Tutorial::TutorialManager>());
      l.AddService<IMenuManager>(std::make_unique<MenuManager>());
    });
    ui = dynamic_cast<UIManager*>(GameClient::Get<IUIManager>());
    // As in the game, the profile exists before the screens are made.
    dynamic_cast<PlayerManager*>(GameClient::Get<IPlayerManager>())->Init();
    ui->Init();
    ui->AfterInit();
  }
  ~ScreenWorld() {
    ui->Dispose();
    Tovik::Pigmora::GameClient::ResetInstance();
    latch.Dispose();
    Engine::Input::Current() = Engine::Input();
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
  Engine::Runtime runtime;
  Engine::SceneManager scenes{runtime};
  Engine::UI::UiSystem uiSystem{runtime};
  Engine::TweenRunner tweens{runtime};
  Engine::Subscription latch;
  Tovik::Pigmora::UIManager* ui = nullptr;
  FakeGameManager* game = nullptr;
};

}  // namespace UiTest
