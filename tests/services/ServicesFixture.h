#pragma once
// A headless run for the services: the engine modules of a real run (a runtime with its fixed
// 1/60 s frame, physics, a silent audio system, UI and tweens), a loaded scene, a fresh
// Facebook SDK stand-in and a locator holding only the services a test names.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "core/App/GameClient.h"
#include "engine/host/EngineModules.h"
#include "engine/platform/sdk/FacebookSdk.h"

namespace Tests {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() {
    Engine::FacebookSdk::Current().Reset();
    scenes.RegisterScene("GamePart", nullptr);
    scenes.LoadScene("GamePart");
  }
  ~ServicesFixture() override {
    Tovik::Pigmora::GameClient::ResetInstance();
    Engine::FacebookSdk::Current().Reset();
  }

  // A locator of the services `registrar` adds, both passes run.
  void StartServices(Tovik::Pigmora::GameClient::Registrar registrar) {
    Tovik::Pigmora::GameClient::ResetInstance(std::move(registrar));
    Tovik::Pigmora::GameClient& client = Tovik::Pigmora::GameClient::Instance();
    client.InitServices();
    client.AfterInitServices();
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame();
  }
  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }

  Engine::EngineModules modules;
  Engine::Runtime& runtime = modules.runtime;
  Engine::SceneManager& scenes = modules.scenes;
  Engine::AudioSystem& audio = modules.audio;
};

}  // namespace Tests
