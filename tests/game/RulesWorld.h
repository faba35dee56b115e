#pragma once
// The game rules headless, through the real frame loop (a fixed 1/60 s frame): the runtime,
// physics, scenes and tweens, the playfield from its template, the real game service with its
// controllers, the real player profile and data service over a scratch storage folder, and
// recording stand-ins for analytics, UI, tutorials, menus and ads (support/RulesDoubles.h).
//
//   RulesWorld world;             // the packaged starter catalogue
//   world.StartLevel(0);
//   world.RunFrames(31);          // the level's 0.5 s frozen start is over
//   world.Swipe(from, to);        // press, drag, release through Engine::Input
//
// With `catalogueRecords` the catalogue is replaced by those records (the text between the
// array's brackets) and `extraAssets` (path under the assets root -> text) are added;
// everything else stays packaged.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Math.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenRunner.h"
#include "support/RulesDoubles.h"
#include "support/ScratchFolder.h"

class LiquidCompressible;

namespace Tovik::Pigmora {
class GameController;
class GameManager;
class Player;
class UserLocalData;
}  // namespace Tovik::Pigmora

class RulesWorld {
 public:
  // Frames a one-shot wait of this many seconds takes: it is over in the first frame whose
  // summed frame time since it began exceeds it.
  static int FramesOf(double seconds);

  explicit RulesWorld(std::optional<std::string> catalogueRecords = std::nullopt,
                      const std::map<std::string, std::string>& extraAssets = {});
  ~RulesWorld();
  RulesWorld(const RulesWorld&) = delete;
  RulesWorld& operator=(const RulesWorld&) = delete;

  // Sets the player's current level and starts the game (as entering the game state does).
  void StartLevel(int level);
  void RunFrames(int count);
  // Runs frames until `done` holds, at most `limit`; whether it held.
  bool RunUntil(const std::function<bool()>& done, int limit);
  std::int64_t Frame() const { return _runtime.GetClock().FrameCount(); }

  // Pointer input through Engine::Input, in world coordinates; each runs one frame.
  void Press(Engine::Vector3 world);
  void Move(Engine::Vector3 world);
  void Release(Engine::Vector3 world);
  // Press, `dragFrames` frames of drag, release; returns the frame of the release.
  std::int64_t Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames = 6);
  // Follows the hint step being shown with the hintSwipe script command; false when none is.
  bool FollowHintStep();

  Tovik::Pigmora::GameManager& Game() const;
  Tovik::Pigmora::GameController& Controller() const;
  Tovik::Pigmora::Player& Profile() const;
  Tovik::Pigmora::UserLocalData& Record() const;
  LiquidCompressible& Liquid() const { return *_liquid; }
  // Drops of each colour index.
  int CountOfColour(int colour) const;
  int DistinctColours() const;

  TestSupport::RulesJournal journal;
  TestSupport::ScratchFolder storage;

 private:
  TestSupport::ScratchFolder _assets;
  Engine::Runtime _runtime;
  Engine::PhysicsWorld _physics{_runtime};
  Engine::SceneManager _scenes{_runtime};
  Engine::TweenRunner _tweens{_runtime};
  Engine::Subscription _latch;
  LiquidCompressible* _liquid = nullptr;
};
