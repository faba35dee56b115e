/*
 * Ties each physics component type to the string the registry knows it by, which here is the same
 * as its class name.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterPhysicsComponents() {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<Rigidbody2D>("Rigidbody2D");
  registry.Register<CircleCollider2D>("CircleCollider2D");
  registry.Register<BoxCollider2D>("BoxCollider2D");
}

}  // namespace Engine
