#pragma once
// The whole game, headless, as the host runs it: the engine objects of a run (runtime with a
// fixed 1/60 s frame, physics, silent audio, scenes, UI, tweens), the input phase latching
// Engine::Input, a fresh storage folder, the game's scenes with "GamePart" loaded, and the
// game's automation (clicks on named widgets, the dump's "game" member). The entry object
// starts the services in the first frame.
//
//   TestSupport::HeadlessGame game;
//   game.RunSeconds(8);
//   game.Click("QuitGamePopup", "btnNo");
//   EXPECT_EQ(game.Dump()["appState"], "MAIN_MENU");

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/App/GameAutomation.h"
#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/host/Automation.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Storage.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/ScratchFolder.h"

namespace TestSupport {

class HeadlessGame {
 public:
  // With `start` false the scenes are registered but "GamePart" is not loaded yet.
  explicit HeadlessGame(bool start = true) {
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Current() = Engine::Input();
    Engine::Device::Current().Reset();
    Engine::Automation::Clear();
    Engine::Storage::SetDataDir(data.Path());
    Engine::RegisterRenderComponents();
    Engine::UI::RegisterUiComponents();
    Engine::RegisterPhysicsComponents();
    Engine::RegisterAudio();
    latch = runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    Tovik::Pigmora::GameClient::ResetInstance();
    Tovik::Pigmora::GameScenes::Register(scenes);
    if (start) Start();
  }
  ~HeadlessGame() {
    Tovik::Pigmora::GameScenes::Shutdown(scenes);
    Tovik::Pigmora::GameClient::ResetInstance();
    Engine::Automation::Clear();
    latch.Dispose();
    Engine::Input::Current() = Engine::Input();
    Engine::Storage::SetDataDir({});
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  void Start() { Tovik::Pigmora::GameScenes::LoadFirst(scenes); }

  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) runtime.RunFrame();
  }
  // Runs until `seconds` of frame time have passed since the start (frame 0 ends at 1/60 s).
  void RunUntil(double seconds) {
    const auto last = static_cast<std::int64_t>(std::llround(seconds * 60.0)) - 1;
    while (runtime.GetClock().FrameCount() < last) runtime.RunFrame();
  }
  std::int64_t Frame() const { return runtime.GetClock().FrameCount(); }

  // A tap on a named widget, through the real input path: pressed in one frame, released in
  // the next. Fails the test when the widget cannot be tapped.
  void Click(const std::string& screen, const std::string& field) {
    const Engine::ClickTarget target = Engine::Automation::ResolveClick(screen, field);
    ASSERT_TRUE(target.found) << screen << "." << field << ": " << target.error;
    Engine::Input::Current().QueuePointer(target.point);
    Engine::Input::Current().QueueMouseButton(0, true);
    runtime.RunFrame();
    Engine::Input::Current().QueueMouseButton(0, false);
    runtime.RunFrame();
  }

  // The dump's "game" member.
  nlohmann::ordered_json Dump() const { return Engine::Automation::GameDump(); }

  ScratchFolder data;
  Engine::Runtime runtime;
  Engine::PhysicsWorld physics{runtime};
  Engine::AudioSystem audio{runtime, Engine::AudioMode::Silent};
  Engine::SceneManager scenes{runtime};
  Engine::UI::UiSystem ui{runtime};
  Engine::TweenRunner tweens{runtime};
  Engine::Subscription latch;
};

}  // namespace TestSupport
