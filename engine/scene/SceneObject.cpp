/*
 * Runs the life of scene objects: creation, activity, re-parenting, lookup and destruction. An
 * object is owned by one unique_ptr list, its parent's _children or its scene's _roots; moves take
 * it out with DetachFromOwner and put it in the new list, keeping _parent and _scene in step with
 * the owner. Activity changes and teardown walk down the tree and call the component hooks, gated
 * by _awoken and _enabled. Starts and deferred destruction go to the SceneManager's queues.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Frames.h"
#include "engine/scene/Scene.h"

namespace Engine {

// Handles share the _alive cell, which holds this object's address. It outlives the object, so a
// handle can still read it, and find null, afterwards.
SceneObject::SceneObject(std::string name)
    : _name(std::move(name)), _transform(*this), _alive(std::make_shared<SceneObject*>(this)) {}

SceneObject::~SceneObject() {
  *_alive = nullptr;
  _lifetime.Dispose();
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(std::move(name));
  // Stays valid after the move below: the lists hold unique_ptrs, so their growth moves pointers,
  // not objects.
  SceneObject* raw = object.get();
  if (parent) {
    parent->AdoptChild(std::move(object));
  } else {
    Scene& scene = SceneManager::Current().ActiveScene();
    raw->_scene = &scene;
    scene._roots.push_back(std::move(object));
  }
  return raw;
}

Scene* SceneObject::OwnerScene() const {
  // Only the topmost object carries _scene, so the climb comes first. The result is null if that
  // object is in no scene.
  const SceneObject* o = this;
  while (o->_parent) o = o->_parent;
  return o->_scene;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Under an inactive ancestor only the flag changes: the object was and stays inactive in effect,
  // so no hooks run. They run later, when the ancestor turns on and NotifyActivity reaches this
  // object.
  const bool parentActive = !_parent || _parent->ActiveInHierarchy();
  _activeSelf = active;
  if (parentActive) NotifyActivity(active);
}

// Call only when the effective state has flipped. Children whose own flag is off are skipped with
// their subtrees, since they were inactive before and remain so.
void SceneObject::NotifyActivity(bool active) {
  for (auto& c : _components) {
    if (!c->_enabled || !c->_awoken) continue;
    if (active) {
      c->OnEnable();
      if (!c->_started && SceneManager::HasCurrent()) SceneManager::Current().QueueStart(c.get());
    } else {
      c->OnDisable();
    }
  }
  for (auto& child : _children)
    if (child->_activeSelf) child->NotifyActivity(active);
}

// The component is linked and listed before Awake, so lookups made in Awake already find it. With
// `awake` false no hook runs, and the caller must do the Awake, OnEnable and QueueStart steps
// itself, as TemplateInstantiator does.
Component* SceneObject::Attach(std::unique_ptr<Component> component, bool awake) {
  Component* raw = component.get();
  raw->_object = this;
  _components.push_back(std::move(component));
  if (awake) {
    raw->_awoken = true;
    raw->Awake();
    if (raw->_enabled && ActiveInHierarchy()) raw->OnEnable();
    // A component that removed itself in Awake never starts.
    if (SceneManager::HasCurrent() && !raw->_destroyPending) SceneManager::Current().QueueStart(raw);
  }
  return raw;
}

// Leaves the object alive but owned only by the returned pointer: drop that and the object is
// freed. Returns null for an object with neither parent nor scene.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  auto take = [this](std::vector<std::unique_ptr<SceneObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) throw std::logic_error("scene object " + _name + " is not where it should be");
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
  };
  std::unique_ptr<SceneObject> owned;
  _transform.NoteReparented(nullptr);  // the world position of the object and its children may change
  if (_parent) {
    owned = take(_parent->_children);
    _parent = nullptr;
  } else if (_scene) {
    owned = take(_scene->_roots);
    _scene = nullptr;
  }
  return owned;
}

void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
  child->_transform.NoteReparented(&_transform);
  child->_parent = this;
  child->_scene = nullptr;
  _children.push_back(std::move(child));
}

// World pose, activity and scene are read first because they come from the old parent chain, which
// detaching cuts. Hooks run only if the move flipped the effective activity.
void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  // Meeting this object on the way up would mean a cycle, and the loops that climb _parent would
  // never end.
  for (SceneObject* p = parent; p; p = p->_parent)
    if (p == this) throw std::invalid_argument("cannot parent " + _name + " under itself");
  const Vector3 worldPosition = _transform.Position();
  const float worldRotation = _transform.Rotation();
  const Vector3 lossy = _transform.LossyScale();
  const bool wasActive = ActiveInHierarchy();
  Scene* scene = OwnerScene();
  auto owned = DetachFromOwner();
  if (!owned) throw std::logic_error("scene object " + _name + " has no owner");
  if (parent) {
    parent->AdoptChild(std::move(owned));
  } else {
    if (!scene) scene = &SceneManager::Current().ActiveScene();
    _scene = scene;
    scene->_roots.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    _transform.SetPosition(worldPosition);
    _transform.SetRotation(worldRotation);
    if (parent) {
      const Vector3 ps = parent->GetTransform().LossyScale();
      auto div = [](float a, float b) { return b != 0 ? a / b : a; };
      // World scale is a product, so dividing by the parent's gives the local one: world 3 under a
      // parent of 2 becomes 1.5. On an axis where the parent's scale is 0 the undivided value is
      // kept.
      _transform.SetLocalScale({div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)});
    } else {
      _transform.SetLocalScale(lossy);
    }
  }
  const bool nowActive = ActiveInHierarchy();
  if (wasActive != nowActive && _activeSelf) NotifyActivity(nowActive);
}

int SceneObject::SiblingIndex() const {
  const auto& list = _parent ? _parent->_children : (_scene ? _scene->_roots : _children);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  auto* list = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
  if (!list) return;
  const int from = SiblingIndex();
  // The index is the final position, counted after the removal: moving A to 2 in [A, B, C, D]
  // leaves [B, C, D], and inserting at 2 gives [B, C, A, D].
  index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == index) return;
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + index, std::move(owned));
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }

// Direct children are tried before deeper ones. The last segment of a path is a bare name again in
// the recursion, so "a/b" also finds a "b" nested further down inside "a". When several children
// share a name, a failed branch moves on to the next.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : _children) {
    if (child->_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (auto* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  if (slash == std::string_view::npos) {
    // A bare name also matches deeper descendants, depth first.
    for (const auto& child : _children)
      if (auto* found = child->FindChild(path)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + "/" + _name : _name; }

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  SceneObject* found = nullptr;
  const auto slash = nameOrPath.find('/');
  const std::string_view head = nameOrPath.substr(0, slash);
  SceneManager::Current().ForEachRoot([&](SceneObject& root) {
    // ForEachRoot has no early exit here, so later roots are skipped by hand to keep the first
    // match.
    if (found) return;
    if (root._name == head) {
      found = slash == std::string_view::npos ? &root : root.FindChild(nameOrPath.substr(slash + 1));
      if (found) return;
    }
    if (slash == std::string_view::npos) found = root.FindChild(nameOrPath);
  });
  return found;
}

void SceneObject::DontDestroyOnLoad(SceneObject* object) {
  if (!object) return;
  // A child cannot survive apart from its tree, so the whole tree moves to the persistent scene.
  SceneObject* root = object;
  while (root->_parent) root = root->_parent;
  Scene& persistent = SceneManager::Current().PersistentScene();
  if (root->_scene == &persistent) return;
  auto owned = root->DetachFromOwner();
  root->_scene = &persistent;
  persistent._roots.push_back(std::move(owned));
}

void SceneObject::Destroy(SceneObject* object, float delaySeconds) {
  if (!object || object->_destroyPending) return;
  if (delaySeconds > 0) {
    ObjectHandle handle(object);
    // The timer belongs to the object's own subscriptions, so it ends if the object is destroyed
    // earlier. _destroyPending stays false meanwhile, so an undelayed Destroy can still overtake
    // it.
    object->_lifetime += Frames::Timer(delaySeconds, [handle] {
      if (SceneObject* o = handle.Get()) Destroy(o, 0);
    });
    return;
  }
  object->_destroyPending = true;
  SceneManager::Current().QueueDestroy(object);
}

void SceneObject::Destroy(Component* component) {
  if (!component || component->_destroyPending) return;
  // Set at once, because Attach checks it after Awake to decide whether to queue a Start.
  component->_destroyPending = true;
  if (SceneManager::HasCurrent()) {
    SceneManager::Current().ForgetComponent(component);
    SceneManager::Current().QueueDestroy(component);
  }
}

void SceneObject::DestroyComponentImmediate(Component* component) {
  auto find = [&] {
    return std::find_if(_components.begin(), _components.end(), [&](const auto& c) { return c.get() == component; });
  };
  // Compared by address only, so a component this object does not hold is ignored without being
  // read.
  if (find() == _components.end()) return;
  if (SceneManager::HasCurrent()) SceneManager::Current().ForgetComponent(component);
  if (component->_awoken) {
    if (ActiveInHierarchy() && component->_enabled) component->OnDisable();
    component->OnDestroy();
  }
  component->_lifetime.Dispose();
  // Found again: the callbacks above may have added components.
  auto it = find();
  // Ownership leaves the list before the erase, so the component's destructor runs when the list
  // is already consistent.
  std::unique_ptr<Component> owned = std::move(*it);
  _components.erase(it);
}

// Runs the teardown hooks and makes handles read null, but frees nothing; DestroyImmediate does
// that afterwards.
void SceneObject::DestroyTree() {
  // Children first, last child first, so the deepest objects see their parents still alive.
  for (auto it = _children.rbegin(); it != _children.rend(); ++it) (*it)->DestroyTree();
  const bool active = ActiveInHierarchy();
  for (auto& c : _components) {
    if (SceneManager::HasCurrent()) SceneManager::Current().ForgetComponent(c.get());
    if (!c->_awoken) continue;
    if (active && c->_enabled) c->OnDisable();
    c->OnDestroy();
    c->_lifetime.Dispose();
  }
  _lifetime.Dispose();
  *_alive = nullptr;
}

void SceneObject::DestroyImmediate(SceneObject* object) {
  if (!object) return;
  // The hooks run while the object is still in its tree, so parent links and ActiveInHierarchy
  // answer as before. Freeing the object then frees its children through _children.
  object->DestroyTree();
  auto owned = object->DetachFromOwner();
  owned.reset();
}

}  // namespace Engine
