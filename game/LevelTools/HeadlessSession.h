#pragma once
// The whole game headless, in this process, for the level tools: the engine modules of a run,
// the game's scenes and services over a scratch storage folder (removed at the end), started
// and run to the main menu. EnterLevel then goes into the game state at a level as the menu's
// play button does, as a player past the control tutorial; pointer input goes through the
// real input path. One session plays one level.

#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Math.h"
#include "engine/runtime/Subscription.h"

namespace Engine {
struct EngineModules;
}

namespace Tovik::Pigmora {
class GameController;
}

namespace Tovik::Pigmora::LevelTools {

class HeadlessSession {
 public:
  HeadlessSession();
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // Enters the game state at `level`; with `withHint` the level's hint is shown.
  void EnterLevel(int level, bool withHint);
  void RunFrames(int count);
  std::int64_t Frame() const;
  // A swipe through the real input path in world coordinates: pressed at `from`, dragged over
  // `dragFrames` frames, released at `to` in the frame after.
  void Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames = 12);
  // Follows the hint step being shown with the hintSwipe script command; false when none is.
  bool FollowHintStep();

  GameController& Controller() const;
  // The state dump's "level" section.
  nlohmann::ordered_json LevelDump() const;

 private:
  std::filesystem::path _data;
  std::unique_ptr<Engine::EngineModules> _engine;
  Engine::Subscription _latch;
};

}  // namespace Tovik::Pigmora::LevelTools
