#pragma once
// A component: behaviour or data attached to a scene object.
//
// Life cycle: Awake right after it is attached (for template copies: after every object of
// the copy exists and every field is loaded); Start before the first frame in which its
// object is active in the hierarchy; OnEnable/OnDisable when that activity changes;
// OnDestroy when the object is destroyed. Routines and streams added to Lifetime()
// end with the component.

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Subscription.h"

namespace Engine {

class Renderer;
class SceneObject;
class Transform;
class TemplateContext;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *_object; }
  Transform& GetTransform() const;
  bool IsActiveAndEnabled() const;
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsDestroyPending() const { return _destroyPending; }

  SubscriptionSet& Lifetime() { return _lifetime; }
  // Runs a routine that ends when this component is destroyed (and with the returned handle).
  void StartRoutine(Routine routine);

  // Fields from a template (the component's JSON object, "type" included). References to
  // other objects of the copy resolve through the context.
  virtual void Load(const nlohmann::json& fields, TemplateContext& context);

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // This component as a world renderer, or null: the render system asks every component of
  // the scene this every frame, which a dynamic_cast makes costly.
  virtual Renderer* AsRenderer() { return nullptr; }

 private:
  friend class SceneObject;
  friend class SceneManager;
  friend class TemplateInstantiator;
  SceneObject* _object = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _destroyPending = false;
  bool _startQueued = false;   // waiting in the scene manager's start queue ...
  std::size_t _startSlot = 0;  // ... at this place, so that leaving it needs no search
  SubscriptionSet _lifetime;
};

}  // namespace Engine
