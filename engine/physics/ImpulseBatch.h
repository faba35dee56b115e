#pragma once
// Impulses on many bodies gathered in one flat array and applied once per body, for a pass that
// pushes each body many times a frame (the playfield's pair pass). The velocities come out bit
// for bit as if Rigidbody2D::AddForce(impulse, ForceMode2D::Impulse) had been called for each
// impulse in the same order: each body's velocity is read once, each impulse adds
// inverse mass x impulse to it as the body would, and the sum is written back once, waking the
// body as an impulse does. Bodies are not touched in between, so nothing else may change their
// velocities between Begin and Apply.
//
//   batch.Begin(count);
//   for (int i = 0; i < count; ++i) batch.Take(i, bodies[i]);
//   batch.Add(i, impulse);  ...
//   batch.Apply();

#include <cstdint>
#include <vector>

#include "engine/runtime/Math.h"

class b2Body;

namespace Engine {

class Rigidbody2D;

class ImpulseBatch {
 public:
  // Room for `count` bodies; keeps its capacity, so a running level allocates nothing.
  void Begin(int count);
  // Body `index` of the batch; a null, frozen or disabled one takes no impulse (as AddForce).
  void Take(int index, Rigidbody2D* body);
  // The same for the Box2D body of a rigid body (Rigidbody2D::Body()), read without the component.
  void Take(int index, b2Body* body);
  // Starts loading what Take reads of `body` (null is fine), for a caller taking many in a row.
  static void PrefetchBody(const b2Body* body);
  void Add(int index, Vector2 impulse) {
    Entry& e = _entries[static_cast<std::size_t>(index)];
    e.vx += e.inverseMass * impulse.x;
    e.vy += e.inverseMass * impulse.y;
    e.pushed = e.body != nullptr;
  }
  // Writes the velocities of the bodies that took an impulse.
  void Apply();

 private:
  struct Entry {
    float vx, vy;
    float inverseMass;
    bool pushed;
    b2Body* body;  // null: takes nothing
  };
  std::vector<Entry> _entries;
};

}  // namespace Engine
