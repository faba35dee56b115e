/*
 * Caches each drop's body and world slot by list index. Update either rebuilds every entry or
 * refreshes only the changed ones, and EntryOf picks the shared world from the first body it
 * meets. The position readers then use the slot, or the transform where there is none.
 */
#include "playfield/Forces/DropBodies.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "playfield/Drop.h"

void DropBodies::Update(const std::vector<Drop*>& drops) {
  const std::size_t count = drops.size();
  if (Engine::PhysicsWorld::LayoutVersion() != _layoutVersion || count != _drops.size()) {
    // Bodies came or went (or the list grew or shrank): every slot may have moved.
    _layoutVersion = Engine::PhysicsWorld::LayoutVersion();
    // Cleared before the entries are taken, so that EntryOf chooses the world afresh.
    _world = nullptr;
    _drops.assign(drops.begin(), drops.end());
    _entries.resize(count);
    for (std::size_t i = 0; i < count; ++i) _entries[i] = EntryOf(drops[i]);
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // With the layout unchanged, the slot of an unchanged drop still holds.
    if (drops[i] == _drops[i]) continue;
    _drops[i] = drops[i];
    _entries[i] = EntryOf(drops[i]);
  }
}

DropBodies::Entry DropBodies::EntryOf(Drop* drop) {
  static_assert(kNoSlot == Engine::PhysicsWorld::kNoSlot);
  Engine::Rigidbody2D* rigidbody = drop->SelfRigidbody();
  // Returns before the world is chosen, so a drop without a body never decides it.
  if (!rigidbody || !rigidbody->Body()) return {nullptr, kNoSlot};
  if (!_world) _world = rigidbody->World();
  // A body of another world has no slot in this one's poses.
  const std::size_t slot = rigidbody->World() == _world ? Engine::PhysicsWorld::SlotOf(*rigidbody) : kNoSlot;
  return {rigidbody->Body(), slot};
}

const Engine::Vector3* DropBodies::CurrentPoses() const {
  // Null sends Position to the transforms while the stored poses are out of date.
  return _world && _world->PosesCurrent() ? _world->Poses() : nullptr;
}

Engine::Vector3 DropBodies::TransformPosition(std::size_t i) const { return _drops[i]->Transf()->Position(); }
