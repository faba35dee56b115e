#pragma once
// Registers Rigidbody2D, CircleCollider2D and BoxCollider2D with the component registry,
// so templates can name them. Call once at start-up.

namespace Engine {
void RegisterPhysicsComponents();
}
