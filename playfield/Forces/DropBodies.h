#pragma once
// Each drop's physics body, kept in drop-list order so the pair pass reaches a drop's position
// and velocity without going through its scene object, transform and rigid body: the body's slot
// in its world (for the positions the world's write-back keeps) and its Box2D body. An entry is
// taken again only when its drop changed, and all of them when a body came or went in any world
// (PhysicsWorld::LayoutVersion); comparing the list costs one read per drop and copies nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/runtime/Math.h"

class b2Body;
class Drop;

namespace Engine {
class PhysicsWorld;
}

class DropBodies {
 public:
  // Brings the entries up to `drops`.
  void Update(const std::vector<Drop*>& drops);
  // Whether `drops` is the list of the last Update, drop for drop.
  bool Matches(const std::vector<Drop*>& drops) const { return drops == _drops; }

  // Drop `i`'s Box2D body, null without one.
  b2Body* Body(std::size_t i) const { return _entries[i].body; }
  // After Update: the world's write-back positions while they are current, else null; valid
  // until a body comes or goes.
  const Engine::Vector3* CurrentPoses() const;
  // Drop `i`'s world position, from `poses` (CurrentPoses()) when given and the drop's body is in
  // the world, else from the drop's transform: the same value either way.
  Engine::Vector3 Position(std::size_t i, const Engine::Vector3* poses) const {
    const std::size_t slot = _entries[i].slot;
    return poses && slot != kNoSlot ? poses[slot] : TransformPosition(i);
  }

 private:
  static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);  // PhysicsWorld::kNoSlot
  struct Entry {
    b2Body* body;
    std::size_t slot;  // kNoSlot: read the drop's transform
  };
  Entry EntryOf(Drop* drop);
  Engine::Vector3 TransformPosition(std::size_t i) const;

  std::vector<Drop*> _drops;
  std::vector<Entry> _entries;
  // The world of the drops' bodies (that of the first drop with one), null when none has one.
  const Engine::PhysicsWorld* _world = nullptr;
  std::uint64_t _layoutVersion = ~std::uint64_t{0};
};
