#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (_object && _object->ActiveInHierarchy() && _awoken) {
    if (enabled)
      OnEnable();
    else
      OnDisable();
  }
}

void Component::StartRoutine(Routine routine) { _lifetime += Routines::Start(std::move(routine)); }

void Component::Load(const nlohmann::json&, TemplateContext&) {}

}  // namespace Engine
