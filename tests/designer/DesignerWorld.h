#pragma once
// The designer program in-process, as the headless host runs it: the engine objects of a run
// with fixed 1/60 s frames, the input phase latching Engine::Input, the designer's scene
// opening one level, and its automation (clicks on panel fields, the dump). Input goes
// through the real path: keys and the pointer are queued before a frame, as the host does.
//
// The assets are the packaged ones, read only; with `writable` they are a scratch copy, so a
// test may save into them.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "designer/DesignerProgram.h"
#include "designer/DesignerScene.h"
#include "designer/HintControllerDesigner.h"
#include "designer/LevelChangerDesigner.h"
#include "designer/LiquidCompressibleDesigner.h"
#include "engine/host/Automation.h"
#include "engine/host/EngineModules.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/StarterLevels.h"

namespace DesignerTest {

class DesignerWorld {
 public:
  explicit DesignerWorld(int level = 2, bool writable = false) {
    Engine::Log::SetEchoToStderr(false);
    _listener = Engine::Log::AddListener([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    Engine::Screen::SetSize(1080, 1920);
    Engine::Input::Current() = Engine::Input();
    Engine::Automation::Clear();
    // The designer is tried on the starter levels, which stay put whatever the shipped catalogue becomes.
    if (writable) {
      _assets = std::make_unique<TestSupport::ScratchFolder>();
      std::filesystem::copy(TestSupport::StarterLevels::Root(), _assets->Path() / "assets",
                            std::filesystem::copy_options::recursive);
      Engine::Resources::SetRoot(_assets->Path() / "assets");
    } else {
      Engine::Resources::SetRoot(TestSupport::StarterLevels::Root());
    }
    // The catalogue's level assets are shared and edited in place: every world reads its own.
    Engine::Resources::ClearCache();
    _modules = std::make_unique<Engine::EngineModules>();
    _latch = _modules->runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
    Tovik::Designer::DesignerProgram::Register(_modules->scenes, level);
    Tovik::Designer::DesignerProgram::LoadFirst(_modules->scenes);
    Frames(1);  // every component starts: the level opens
  }
  ~DesignerWorld() {
    Tovik::Designer::DesignerProgram::Shutdown(_modules->scenes);
    _latch.Dispose();
    _modules.reset();
    Engine::Input::Current() = Engine::Input();
    Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
    Engine::Resources::ClearCache();
    Engine::Log::RemoveListener(_listener);
    Engine::Log::SetEchoToStderr(true);
  }
  DesignerWorld(const DesignerWorld&) = delete;
  DesignerWorld& operator=(const DesignerWorld&) = delete;

  void Frames(int count) {
    for (int i = 0; i < count; ++i) _modules->runtime.RunFrame();
  }
  std::int64_t Frame() const { return _modules->runtime.GetClock().FrameCount(); }

  // Keys that go down together in one frame, and up in the next.
  void Keys(std::initializer_list<Engine::KeyCode> keys) {
    for (auto key : keys) Engine::Input::Current().QueueKey(key, true);
    Frames(1);
    for (auto key : keys) Engine::Input::Current().QueueKey(key, false);
    Frames(1);
  }
  void Hold(Engine::KeyCode key, bool down) {
    Engine::Input::Current().QueueKey(key, down);
    Frames(1);
  }

  void PointAt(Engine::Vector3 world) {
    const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint(world);
    Engine::Input::Current().QueuePointer({s.x, s.y});
  }
  void Press(Engine::Vector3 world, int button = 0) {
    PointAt(world);
    Engine::Input::Current().QueueMouseButton(button, true);
    Frames(1);
  }
  void Release(Engine::Vector3 world, int button = 0) {
    PointAt(world);
    Engine::Input::Current().QueueMouseButton(button, false);
    Frames(1);
  }
  void ClickAt(Engine::Vector3 world, int button = 0) {
    Press(world, button);
    Release(world, button);
  }

  // A tap on a panel widget by its field name, pressed in one frame and released in the next.
  void Click(const std::string& field) {
    const Engine::ClickTarget target = Engine::Automation::ResolveClick("Designer", field);
    ASSERT_TRUE(target.found) << field << ": " << target.error;
    Engine::Input::Current().QueuePointer(target.point);
    Engine::Input::Current().QueueMouseButton(0, true);
    Frames(1);
    Engine::Input::Current().QueueMouseButton(0, false);
    Frames(1);
  }

  nlohmann::ordered_json Dump() const { return Engine::Automation::GameDump()["designer"]; }
  bool Logged(const std::string& line) const {
    for (const auto& l : log)
      if (l == line) return true;
    return false;
  }

  Tovik::Designer::DesignerScene& Scene() const {
    return *Engine::SceneObject::Find("DesignerScene")->GetComponent<Tovik::Designer::DesignerScene>();
  }
  Tovik::Designer::LiquidCompressibleDesigner& Liquid() const { return *Scene().Liquid(); }
  Tovik::Designer::LevelChangerDesigner& Changer() const { return *Scene().LevelChanger(); }
  Tovik::Designer::HintControllerDesigner& Hints() const { return *Scene().HintDesigner(); }
  // A file of the assets the world reads and writes.
  std::filesystem::path Asset(const std::string& relative) const { return Engine::Resources::Root() / relative; }

  std::vector<std::string> log;

 private:
  std::unique_ptr<TestSupport::ScratchFolder> _assets;
  std::unique_ptr<Engine::EngineModules> _modules;
  Engine::Subscription _latch;
  int _listener = 0;
};

}  // namespace DesignerTest
