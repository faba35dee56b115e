/*
 * Drives the whole game from code: the constructor resets process-wide state (input, device,
 * automation, storage folder, game client), builds the engine modules and steps frames until the
 * main menu is up. Every later action sets state or queues input and then depends on RunFrames,
 * which is the one place where frames advance. Because that state is shared by the process, two
 * sessions must not be alive at once.
 */
#include "game/LevelTools/HeadlessSession.h"

#include <random>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/App/GameScenes.h"
#include "core/Contracts/IAppStateManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/host/Automation.h"
#include "engine/host/EngineModules.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/Automation/LevelDump.h"
#include "game/GameController.h"
#include "game/HintController.h"
#include "player/Player.h"
#include "playfield/Liquid.h"

namespace Tovik::Pigmora::LevelTools {

namespace {

// The loading popup hands over to the main menu well within this.
constexpr int kMenuFrames = 900;

std::filesystem::path ScratchFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    auto path = std::filesystem::temp_directory_path() / ("pigmora-levels-" + std::to_string(random()));
    // create_directory returns false for a name already taken, so the loop draws another number;
    // other failures throw from the call itself.
    if (std::filesystem::create_directory(path)) return path;
  }
  throw std::runtime_error("cannot make a scratch folder under " + std::filesystem::temp_directory_path().string());
}

std::string AppState() {
  const auto game = Engine::Automation::GameDump();
  // A dump without the key gives a value that matches no state name, so the constructor's wait
  // goes on.
  return game.contains("appState") ? game["appState"].get<std::string>() : "";
}

}  // namespace

HeadlessSession::HeadlessSession() : _data(ScratchFolder()) {
  Engine::Screen::SetSize(1080, 1920);
  Engine::Input::Current() = Engine::Input();
  Engine::Device::Current().Reset();
  Engine::Automation::Clear();
  Engine::Storage::SetDataDir(_data);
  _engine = std::make_unique<Engine::EngineModules>();
  // Latches input in the Input phase of each frame; the destructor disposes this subscription
  // before it destroys the modules it hangs on.
  _latch = _engine->runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });
  GameClient::ResetInstance();
  GameScenes::Register(_engine->scenes);
  GameScenes::LoadFirst(_engine->scenes);
  // Single frames let the wait stop as soon as the menu appears; the check after it tells arrival
  // from running out of frames.
  for (int i = 0; i < kMenuFrames && AppState() != "MAIN_MENU"; ++i) RunFrames(1);
  if (AppState() != "MAIN_MENU") throw std::runtime_error("the headless game did not reach the main menu");
}

HeadlessSession::~HeadlessSession() {
  // Scenes and client go first, while the modules still exist, and the folder goes last, once
  // storage no longer points at it.
  GameScenes::Shutdown(_engine->scenes);
  GameClient::ResetInstance();
  Engine::Automation::Clear();
  _latch.Dispose();
  _engine.reset();
  Engine::Input::Current() = Engine::Input();
  Engine::Storage::SetDataDir({});
  std::error_code ignored;
  std::filesystem::remove_all(_data, ignored);
}

void HeadlessSession::EnterLevel(int level, bool withHint) {
  Player& player = *GameClient::Get<IPlayerManager>()->LocalPlayer();
  player.SetIsTutorialBaseFinished(true);
  player.SetCurrentLevel(level);
  // The hint flag and the level number are set before the state change, so they are in place when
  // the game state is entered.
  if (withHint) Controller().HintController()->SetIsHintShow(true);
  GameClient::Get<IAppStateManager>()->ChangeAppState(Enumerators::AppState::GAME);
}

void HeadlessSession::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _engine->runtime.RunFrame();
}

std::int64_t HeadlessSession::Frame() const { return _engine->runtime.GetClock().FrameCount(); }

void HeadlessSession::Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames) {
  const ::Liquid& liquid = *Controller().Liquid();
  const Engine::Camera* camera = liquid.cam ? liquid.cam : Engine::Camera::Main();
  if (!camera) throw std::runtime_error("swipe: no camera to put the points on the screen");
  Engine::Input& input = Engine::Input::Current();
  auto pointAt = [&](Engine::Vector3 world) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    input.QueuePointer({screen.x, screen.y});
  };
  pointAt(from);
  input.QueueMouseButton(0, true);
  RunFrames(1);
  for (int k = 1; k < dragFrames; ++k) {
    // With 12 drag frames, k runs from 1 to 11, giving 1/12 to 11/12 of the way; with the press
    // and release frames the swipe takes 13 frames.
    pointAt(Engine::Vector3::Lerp(from, to, static_cast<float>(k) / dragFrames));
    RunFrames(1);
  }
  pointAt(to);
  input.QueueMouseButton(0, false);
  RunFrames(1);
}

bool HeadlessSession::FollowHintStep() {
  Engine::CustomScriptCommand::Step step = HintSwipeCommand::Definition().start(true);
  if (!step) return false;
  for (int frame = 0;; ++frame) {
    const bool more = step(frame);
    // The frame also runs after the final step call, so input queued by that call is still
    // processed.
    RunFrames(1);
    if (!more) return true;
  }
}

GameController& HeadlessSession::Controller() const { return *GameClient::Get<IGameManager>()->GameController(); }

nlohmann::ordered_json HeadlessSession::LevelDump() const {
  nlohmann::ordered_json out;
  LevelDump::Write(*GameClient::Get<IGameManager>(), out);
  return out;
}

}  // namespace Tovik::Pigmora::LevelTools
