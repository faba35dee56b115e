#pragma once
// A headless playfield for tests and benchmarks: runtime, physics world, scene, the playfield
// template, and a locator holding a game service that owns the real game controller and
// passes it the frames while the game runs, and a sound service that counts what it plays.

#include <memory>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/Levels/Level.h"
#include "playfield/Forces/PairPass.h"
#include "support/RulesDoubles.h"

class LiquidCompressible;
class Drop;

namespace Tovik::Pigmora {
class GameController;
}

class PlayfieldWorld {
 public:
  PlayfieldWorld();
  ~PlayfieldWorld();

  // Loads `level` with `moves` moves and starts the game running.
  void Start(const Tovik::Pigmora::Level& level, int moves = 10, PairPassKind pass = PairPassKind::Grid);
  void Frames(int count);

  // Pointer at a world position; press, release.
  void PointAt(Engine::Vector3 world);
  void Press(Engine::Vector3 world);
  void Release(Engine::Vector3 world);
  // Press at `from`, drag over a few frames, release at `to`.
  void Swipe(Engine::Vector3 from, Engine::Vector3 to, int dragFrames = 6);

  LiquidCompressible& Liquid() const { return *_liquid; }
  Tovik::Pigmora::GameController& Controller() const;
  const std::vector<Drop*>& Drops() const;
  Engine::Vector3 PositionOf(int drop) const;
  std::vector<int> Colours() const;
  int Moves() const;   // OnMakeMove raised so far
  int Sounds() const;  // colouring sounds played
  void SetRunning(bool running);
  Engine::PhysicsWorld& Physics() { return _physics; }

 private:
  Engine::Runtime _runtime;
  Engine::PhysicsWorld _physics;
  Engine::SceneManager _scenes;
  Engine::SubscriptionSet _subscriptions;
  TestSupport::RulesJournal _journal;
  LiquidCompressible* _liquid = nullptr;
  int _moves = 0;
};
