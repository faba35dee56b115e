/*
 * Builds a playable game around a hand-driven frame loop and tears it down again. The constructor
 * points process-wide input, storage and resources at this world, instantiates the playfield, then
 * brings up the services over it. After that, time passes only when a method runs a frame, and
 * pointer input is queued first and taken up by the next frame's Input phase. Because that state
 * is global, the destructor puts it back.
 */
#include "RulesWorld.h"

#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "core/Contracts/IGameManager.h"
#include "core/Contracts/IPlayerManager.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Storage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "game/Automation/HintSwipeCommand.h"
#include "game/GameController.h"
#include "game/GameManager.h"
#include "game/LevelTools/AssetMirror.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "playfield/Drop.h"
#include "playfield/LiquidCompressible.h"
#include "playfield/PlayfieldComponents.h"
#include "support/StarterLevels.h"

namespace fs = std::filesystem;
using namespace Tovik::Pigmora;

namespace {

// The rules are played on the starter levels, whatever the shipped catalogue holds.
const fs::path& StarterAssets() { return TestSupport::StarterLevels::Root(); }

// `root` mirrors the starter assets by links, except the level catalogue, which holds
// `records`.
void MirrorAssetsWithCatalogue(const fs::path& root, const std::string& records) {
  // The same relative path is left out of the mirror and then written, so the write makes a new
  // file instead of going through a link into the starter assets.
  const fs::path catalogue = fs::path("DataBase") / "Levels" / "AllLevels.json";
  LevelTools::MirrorAssets(StarterAssets(), root, {catalogue});
  std::ofstream(root / catalogue) << R"({"levelUITemplate": "Prefabs/UI/LevelButton", "allLevelsInfos": [)" << records
                                  << "]}";
}

}  // namespace

// For 0.5 s the product is 30, and the added frame gives 31, since 30 frames only equal the wait
// and do not exceed it. The small term keeps a product a hair under a whole number from being
// floored one too low.
int RulesWorld::FramesOf(double seconds) { return static_cast<int>(std::floor(seconds * 60.0 + 1e-6)) + 1; }

RulesWorld::RulesWorld(std::optional<std::string> catalogueRecords,
                       const std::map<std::string, std::string>& extraAssets) {
  Engine::Input::Current() = Engine::Input();
  Engine::Device::Current().Reset();
  Engine::Storage::SetDataDir(storage.Path());
  if (catalogueRecords) {
    MirrorAssetsWithCatalogue(_assets.Path(), *catalogueRecords);
    for (const auto& [path, text] : extraAssets) _assets.Write(path, text);
    Engine::Resources::SetRoot(_assets.Path());
  } else {
    Engine::Resources::SetRoot(StarterAssets());
  }
  // Cleared after the root is set, so nothing cached under an earlier root is served to this
  // world.
  Engine::Resources::ClearCache();
  Engine::RegisterPhysicsComponents();
  Engine::RegisterRenderComponents();
  RegisterPlayfieldComponents();
  // Without this subscription, queued pointer moves and buttons would never be latched by a frame.
  _latch = _runtime.Phase(Engine::FramePhase::Input).Subscribe([] { Engine::Input::Current().Latch(); });

  // The component types are registered above because the template is instantiated from them here.
  auto playfield = Engine::Resources::LoadTemplate("Prefabs/LiquidCompressible (3D)");
  if (!playfield) throw std::runtime_error("no playfield template");
  _liquid = playfield->Instantiate()->GetComponent<LiquidCompressible>();

  GameClient::ResetInstance([this](ServiceLocatorBase& locator) {
    TestSupport::AddRulesDoubles(locator, journal);
    locator.AddService<IDataManager>(std::make_unique<DataManager>());
    locator.AddService<ISoundManager>(std::make_unique<TestSupport::SilentSound>(journal));
    locator.AddService<IGameManager>(std::make_unique<GameManager>());
  });
  GameClient::Instance().InitServices();
  GameClient::Instance().AfterInitServices();
  // The app's loading state: the profile is read (a fresh folder holds none) and saves may go out.
  GameClient::Get<IDataManager>()->StartLoadCache();
  // Drops whatever was recorded while the services came up, so a test reads only what follows
  // construction.
  journal = {};
}

// The services go first, while the runtime and scenes are still alive, as members are destroyed
// only after this body. Storage and resources then stop pointing at the scratch folders before
// those go.
RulesWorld::~RulesWorld() {
  GameClient::Instance().Dispose();
  GameClient::ResetInstance();
  _latch.Dispose();
  Engine::Input::Current() = Engine::Input();
  Engine::Storage::SetDataDir({});
  Engine::Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR);
  Engine::Resources::ClearCache();
}

GameManager& RulesWorld::Game() const { return *dynamic_cast<GameManager*>(GameClient::Get<IGameManager>()); }
GameController& RulesWorld::Controller() const { return *Game().GameController(); }
Player& RulesWorld::Profile() const { return *GameClient::Get<IPlayerManager>()->LocalPlayer(); }
UserLocalData& RulesWorld::Record() const { return *GameClient::Get<IDataManager>()->CachedUserLocalData(); }

// Runs no frame itself, so the start delay still lies ahead when it returns.
void RulesWorld::StartLevel(int level) {
  Profile().SetCurrentLevel(level);
  Game().StartGame();
}

void RulesWorld::RunFrames(int count) {
  for (int i = 0; i < count; ++i) _runtime.RunFrame();
}

// The condition is tested before each frame and once after the last: a limit of 3 means up to 3
// frames and 4 tests, and a condition that already holds costs no frame.
bool RulesWorld::RunUntil(const std::function<bool()>& done, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    _runtime.RunFrame();
  }
  return done();
}

namespace {
// Goes through the playfield's own camera and only queues the position; the caller has to run the
// frame.
void PointAt(const LiquidCompressible& liquid, Engine::Vector3 world) {
  const Engine::Vector3 screen = liquid.cam->WorldToScreenPoint(world);
  Engine::Input::Current().QueuePointer({screen.x, screen.y});
}
}  // namespace

// Position and button are queued for the same frame, so the press lands at the new point.
void RulesWorld::Press(Engine::Vector3 world) {
  PointAt(*_liquid, world);
  Engine::Input::Current().QueueMouseButton(0, true);
  RunFrames(1);
}

void RulesWorld::Move(Engine::Vector3 world) {
  PointAt(*_liquid, world);
  RunFrames(1);
}

void RulesWorld::Release(Engine::Vector3 world) {
  PointAt(*_liquid, world);
  Engine::Input::Current().QueueMouseButton(0, false);
  RunFrames(1);
}

// With 6 drag frames the pointer stops at 1/7 to 6/7 of the way and the release covers the last
// seventh, 8 frames in all. With 0 it goes straight from press to release.
std::int64_t RulesWorld::Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames) {
  Press(from);
  for (int k = 1; k <= dragFrames; ++k) Move(Engine::Vector3::Lerp(from, to, static_cast<float>(k) / (dragFrames + 1)));
  Release(to);
  return Frame();
}

bool RulesWorld::FollowHintStep() {
  const Engine::CustomScriptCommand command = HintSwipeCommand::Definition();
  Engine::CustomScriptCommand::Step step = command.start(true);
  if (!step) return false;
  // Each step runs before its frame, so input it queues is seen in that frame, and the final step
  // gets its frame too before the return.
  for (int frame = 0;; ++frame) {
    const bool more = step(frame);
    _runtime.RunFrame();
    if (!more) return true;
  }
}

int RulesWorld::CountOfColour(int colour) const {
  int n = 0;
  for (const Drop* drop : _liquid->Drops()) n += drop->colour == colour;
  return n;
}

// Drops of colours 0, 1, 1 and 2 give 3; a field without drops gives 0.
int RulesWorld::DistinctColours() const {
  std::set<int> colours;
  for (const Drop* drop : _liquid->Drops()) colours.insert(drop->colour);
  return static_cast<int>(colours.size());
}
