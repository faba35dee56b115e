#include "engine/physics/ImpulseBatch.h"

#include <box2d/b2_body.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Prefetch.h"

namespace Engine {

void ImpulseBatch::Begin(int count) { _entries.resize(static_cast<std::size_t>(count > 0 ? count : 0)); }

void ImpulseBatch::Take(int index, Rigidbody2D* rigidbody) { Take(index, rigidbody ? rigidbody->Body() : nullptr); }

void ImpulseBatch::Take(int index, b2Body* body) {
  Entry& e = _entries[static_cast<std::size_t>(index)];
  if (!body || !body->IsEnabled() || body->GetType() != b2_dynamicBody) body = nullptr;
  // A sleeping body's velocity is zero: the first impulse wakes it and adds to that.
  const b2Vec2 v = body ? body->GetLinearVelocity() : b2Vec2(0, 0);
  e = {v.x, v.y, body ? 1.f / body->GetMass() : 0.f, false, body};
}

void ImpulseBatch::PrefetchBody(const b2Body* body) {
  if (!body) return;
  // Take reads the type and flags at the start, the velocity and the mass further on.
  const char* bytes = reinterpret_cast<const char*>(body);
  for (std::size_t offset = 0; offset < sizeof(b2Body); offset += kCacheLine) Prefetch(bytes + offset);
}

void ImpulseBatch::Apply() {
  const std::size_t count = _entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (const std::size_t ahead = i + kPrefetchAhead; ahead < count && _entries[ahead].pushed) {
      Prefetch(_entries[ahead].body);  // flags
      Prefetch(&_entries[ahead].body->GetLinearVelocity());
    }
    Entry& e = _entries[i];
    if (!e.pushed) continue;
    e.pushed = false;
    // An impulse wakes a sleeping body (and restarts its sleep clock); an awake one keeps its
    // clock. b2Body::SetLinearVelocity would restart every clock, so the sum is written in place
    // of the velocity, as an impulse itself writes it.
    if (!e.body->IsAwake()) e.body->SetAwake(true);
    const_cast<b2Vec2&>(e.body->GetLinearVelocity()) = b2Vec2(e.vx, e.vy);
  }
}

}  // namespace Engine
