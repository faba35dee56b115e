// Box2D's profiling timers, made free.
//
// b2World::Step times each of its stages with b2Timer for b2World::GetProfile, which the game
// never reads. On Linux each b2Timer reading is a gettimeofday call, several per island per
// step: more than a quarter of a 1000-drop frame went into them. The shared Box2D library
// calls its b2Timer through its import table, so the definitions below, linked into the
// program, take their place: the profile reads zero and nothing else changes (the timers only
// feed the profile; the bit-for-bit physics test in the engine's tests proves it).
//
// An archive member is linked only when something needs it, so the physics world asks for
// KeepFreeBox2DTimers (below) and this file always comes along with it.
#include <box2d/b2_timer.h>

#include "engine/physics/PhysicsWorld.h"

// Nothing to start: the fields stay unread.
b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.f; }

namespace Engine::detail {
void KeepFreeBox2DTimers() {}
}  // namespace Engine::detail
