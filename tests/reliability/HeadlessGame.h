#pragma once
// The real game, started in-process exactly as the headless host starts it (the engine modules
// of a run, the game's scenes, the entry object and every service), over a given save folder,
// with fixed 1/60 s frames. For tests that start the game many times in one process.

#include <filesystem>
#include <memory>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IDataManager.h"
#include "engine/host/Automation.h"
#include "engine/host/EngineModules.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Storage.h"
#include "engine/platform/sdk/FacebookSdk.h"

namespace ReliabilityTest {

class HeadlessGame {
 public:
  // The system language the game sees (as with --language): a record without a language
  // choice starts in English.
  static constexpr const char* kLanguage = "en";

  explicit HeadlessGame(const std::filesystem::path& saveFolder) {
    // What the host resets before a run.
    Engine::Input::Current() = Engine::Input();
    Engine::AppLifecycle::Current().Reset();
    Engine::Automation::Clear();
    Engine::Device::Current().Reset();
    Engine::Device::Current().SetMode(Engine::DeviceMode::Headless);
    Engine::Device::Current().SetLanguageOverride(kLanguage);
    Engine::Storage::SetDataDir(saveFolder);
    _modules = std::make_unique<Engine::EngineModules>();
    Tovik::Pigmora::GameClient::ResetInstance();
    Tovik::Pigmora::GameScenes::Register(_modules->scenes);
    Tovik::Pigmora::GameScenes::LoadFirst(_modules->scenes);
  }
  ~HeadlessGame() {
    if (_modules) Shutdown();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) _modules->runtime.RunFrame();
  }

  // Runs frames until the app states have gone through loading (where the save is read) to
  // the main menu, at most `frames`. False when the main menu never came.
  bool StartToTheMainMenu(int frames = 900) {
    for (int i = 0; i < frames && State() != Tovik::Pigmora::Enumerators::AppState::MAIN_MENU; ++i) RunFrames(1);
    return State() == Tovik::Pigmora::Enumerators::AppState::MAIN_MENU;
  }

  Tovik::Pigmora::UserLocalData& Record() {
    return *Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IDataManager>()->CachedUserLocalData();
  }

  // Disposes every service (the data service saves) and ends the run.
  void Shutdown() {
    Tovik::Pigmora::GameScenes::Shutdown(_modules->scenes);
    Engine::FacebookSdk::Current().Reset();  // its answers wait on this run's frames
    _modules.reset();
    Engine::Storage::SetDataDir({});
  }

 private:
  static Tovik::Pigmora::Enumerators::AppState State() {
    return Tovik::Pigmora::GameClient::Get<Tovik::Pigmora::IAppStateManager>()->AppState();
  }

  std::unique_ptr<Engine::EngineModules> _modules;
};

}  // namespace ReliabilityTest
