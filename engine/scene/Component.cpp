/*
 * Ties a component's enabled flag to its enable hooks and to the scene manager's start queue, and
 * binds its routines to its lifetime.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The hooks run only for an awoken component on an active object; otherwise just the flag
  // changes.
  if (_object && _object->ActiveInHierarchy() && _awoken) {
    if (enabled) {
      // Runs before the test below, so a component that OnEnable marks for destruction is not
      // queued.
      OnEnable();
      // The start queue lets go of what is disabled: it waits again from here.
      if (!_started && !_destroyPending && SceneManager::HasCurrent()) SceneManager::Current().QueueStart(this);
    } else {
      OnDisable();
    }
  }
}

void Component::StartRoutine(Routine routine) { _lifetime += Routines::Start(std::move(routine)); }

void Component::Load(const nlohmann::json&, TemplateContext&) {}

}  // namespace Engine
