#pragma once
// A scene object: a name, an active flag, a transform, ordered children and components.
// Root objects belong to a scene; children to their parent. Pointers to objects stay valid
// until the object is destroyed; keep an ObjectHandle where an object may go away first.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // A new object under `parent`, or a root of the active scene.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  // Destroys at the end of the frame, or `delaySeconds` of frame time later. Children go too.
  static void Destroy(SceneObject* object, float delaySeconds = 0);
  // Destroys now: OnDestroy runs, routines end, the object is freed.
  static void DestroyImmediate(SceneObject* object);
  // First object with this name in any loaded scene, searched depth first; a path "a/b" also works.
  static SceneObject* Find(std::string_view nameOrPath);
  // Keeps a root object across scene loads.
  static void DontDestroyOnLoad(SceneObject* object);
  // Removes one component at the end of the frame: it never starts, then OnDisable and
  // OnDestroy run and its routines end. Its object stays.
  static void Destroy(Component* component);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyPending() const { return _destroyPending; }

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }

  SceneObject* Parent() const { return _parent; }
  Scene* OwnerScene() const;
  // Moves under `parent` (null: root of this object's scene), last among its siblings.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  std::size_t ChildCount() const { return _children.size(); }
  SceneObject* Child(std::size_t index) const { return _children.at(index).get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Direct or nested child by name or by "a/b/c" path; null when none.
  SceneObject* FindChild(std::string_view nameOrPath) const;
  // Path from the root ("Canvas/GamePage/Stars").
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), true);
    return raw;
  }
  // Attaches a component made elsewhere (templates); `awake` false defers Awake to the caller.
  Component* Attach(std::unique_ptr<Component> component, bool awake);
  // Destroys one of this object's components now (Destroy(Component*) defers to this).
  void DestroyComponentImmediate(Component* component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children) {
      if (!includeInactive && !child->_activeSelf) continue;
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    for (const auto& c : _components)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& child : _children)
      if (includeInactive || child->_activeSelf) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Subscriptions that end when this object is destroyed.
  SubscriptionSet& Lifetime() { return _lifetime; }

  // A handle that reads null once the object is destroyed.
  std::shared_ptr<SceneObject* const> Alive() const { return _alive; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class TemplateInstantiator;
  void SetActiveInHierarchyRecursive(bool wasActive);
  void NotifyActivity(bool active);
  void DestroyTree();
  std::unique_ptr<SceneObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<SceneObject> child);

  std::string _name;
  bool _activeSelf = true;
  bool _destroyPending = false;
  Transform _transform;
  SceneObject* _parent = nullptr;
  Scene* _scene = nullptr;  // set on roots only
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  SubscriptionSet _lifetime;
  std::shared_ptr<SceneObject*> _alive;
};

// Weak reference to a scene object: Get() is null after the object is destroyed.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  ObjectHandle(const SceneObject* object) : _alive(object ? object->Alive() : nullptr) {}  // NOLINT
  SceneObject* Get() const { return _alive ? *_alive : nullptr; }
  SceneObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::shared_ptr<SceneObject* const> _alive;
};

}  // namespace Engine
