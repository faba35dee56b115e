#pragma once
// The request layer as the game runs it: the timer service and the network service in a
// locator of their own, a headless runtime with a fixed 1/60 s frame, and the backend
// settings pointed at a loopback server through a scratch assets folder.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "backend/BackendSettings.h"
#include "backend/NetworkManager.h"
#include "core/App/GameClient.h"
#include "core/TimerManager.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "support/ScratchFolder.h"

namespace BackendTest {

class BackendFixture : public ::testing::Test {
 protected:
  BackendFixture() : _originalRoot(Engine::Resources::Root()) {}

  void TearDown() override {
    if (_started) Tovik::Pigmora::GameClient::Instance().Dispose();
    Tovik::Pigmora::GameClient::ResetInstance();
    Engine::Resources::SetRoot(_originalRoot);
    Engine::Resources::ClearCache();
    Tovik::Pigmora::BackendSettings::ForgetServerRoot();
  }

  // Writes the settings asset and makes the scratch folder the resource root.
  void UseSettings(const std::string& serverRoot, const std::string& probeAddress, double probeTimeout = 2.0) {
    WriteSettings("{\"serverRoot\": \"" + serverRoot + "\", \"probeAddress\": \"" + probeAddress +
                  "\", \"probeTimeoutSeconds\": " + std::to_string(probeTimeout) + "}");
  }
  void WriteSettings(const std::string& text) {
    assets.Write("Settings/Backend.json", text);
    Engine::Resources::SetRoot(assets.Path());
    Engine::Resources::ClearCache();
    Tovik::Pigmora::BackendSettings::Reload();
  }

  // Builds, initialises and after-initialises the two services.
  Tovik::Pigmora::NetworkManager& StartServices() {
    using namespace Tovik::Pigmora;
    GameClient::ResetInstance([](ServiceLocatorBase& locator) {
      locator.AddService<ITimerManager>(std::make_unique<TimerManager>());
      locator.AddService<INetworkManager>(std::make_unique<NetworkManager>());
    });
    GameClient::Instance().InitServices();
    GameClient::Instance().AfterInitServices();
    _started = true;
    return *dynamic_cast<NetworkManager*>(GameClient::Get<INetworkManager>());
  }

  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // Frames until `done` holds, pausing a millisecond after each so the loopback exchange
  // gets real time; false after `wallSeconds` (a bound, never a wait).
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 5.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      runtime.RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  Engine::Runtime runtime;
  TestSupport::ScratchFolder assets;

 private:
  std::filesystem::path _originalRoot;
  bool _started = false;
};

}  // namespace BackendTest
