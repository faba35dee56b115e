#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
SceneManager* g_current = nullptr;
}

Scene::~Scene() {
  // Destroy every root so components see OnDestroy and their routines end.
  while (!_roots.empty()) SceneObject::DestroyImmediate(_roots.back().get());
}

SceneManager::SceneManager(Runtime& runtime)
    : _runtime(runtime),
      _active(std::make_unique<Scene>("Untitled", -1)),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  if (g_current == nullptr) g_current = this;
  _subscriptions += runtime.Phase(FramePhase::BeforeUpdate).Subscribe([this] {
    RunStarts();
    for (auto& load : _loads) {
      if (load->_done) continue;
      if (--load->_framesLeft > 0) {
        load->_progress = 1.0f - static_cast<float>(load->_framesLeft) / kAsyncLoadFrames;
        continue;
      }
      load->_progress = 1.0f;
      load->_done = true;
      LoadScene(load->_name);
    }
    std::erase_if(_loads, [](const auto& l) { return l->_done; });
  });
  _subscriptions += runtime.Phase(FramePhase::EndOfFrame).Subscribe([this] { RunDestroys(); });
}

SceneManager::~SceneManager() {
  _subscriptions.Dispose();
  for (Component* c : _pendingStarts)
    if (c) c->_startQueued = false;
  _pendingStarts.clear();
  _active.reset();
  _persistent.reset();
  if (g_current == this) g_current = nullptr;
}

SceneManager& SceneManager::Current() {
  if (g_current == nullptr) throw std::logic_error("No scene manager exists");
  return *g_current;
}

bool SceneManager::HasCurrent() { return g_current != nullptr; }

void SceneManager::RegisterScene(std::string name, Builder builder) {
  const int index = IndexOf(name);
  if (index >= 0)
    _registry[index].second = std::move(builder);
  else
    _registry.emplace_back(std::move(name), std::move(builder));
}

int SceneManager::IndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < _registry.size(); ++i)
    if (_registry[i].first == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::Build(const std::string& name) {
  const int index = IndexOf(name);
  if (index < 0) throw std::invalid_argument("Scene '" + name + "' is not registered");
  _active = std::make_unique<Scene>(name, index);
  if (_registry[index].second) _registry[index].second(*_active);
}

void SceneManager::LoadScene(const std::string& name) {
  if (IndexOf(name) < 0) throw std::invalid_argument("Scene '" + name + "' is not registered");
  _active.reset();  // destroys its roots
  Build(name);
  _sceneLoaded.Invoke(*_active, LoadSceneMode::Single);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (IndexOf(name) < 0) throw std::invalid_argument("Scene '" + name + "' is not registered");
  auto op = std::make_shared<SceneLoadOperation>();
  op->_name = name;
  op->_framesLeft = kAsyncLoadFrames;
  _loads.push_back(op);
  return op;
}

void SceneManager::QueueStart(Component* component) {
  if (component->_startQueued || component->_started) return;
  component->_startQueued = true;
  component->_startSlot = _pendingStarts.size();
  _pendingStarts.push_back(component);
}

void SceneManager::ForgetComponent(Component* component) {
  if (!component->_startQueued) return;
  // Null instead of erase: a component may be destroyed while the starts are running.
  _pendingStarts[component->_startSlot] = nullptr;
  component->_startQueued = false;
}

void SceneManager::RunStarts() {
  // Starts may create objects (queueing more starts): run them in this frame too. A component
  // that is not active and enabled leaves the queue; activating or enabling it queues it again,
  // so nothing waiting is looked at frame after frame.
  for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i];
    if (!c) continue;
    _pendingStarts[i] = nullptr;
    c->_startQueued = false;
    if (c->_started || c->_destroyPending || !c->IsActiveAndEnabled()) continue;
    c->_started = true;
    c->Start();
  }
  _pendingStarts.clear();
}

void SceneManager::QueueDestroy(SceneObject* object) { _pendingDestroys.emplace_back(object); }

void SceneManager::QueueDestroy(Component* component) {
  _pendingComponentDestroys.emplace_back(ObjectHandle(&component->Object()), component);
}

void SceneManager::RunDestroys() {
  while (!_pendingComponentDestroys.empty()) {
    auto pending = std::move(_pendingComponentDestroys);
    _pendingComponentDestroys.clear();
    // The handle guards against an object destroyed in the meantime (its components went with it).
    for (auto& [handle, component] : pending)
      if (SceneObject* o = handle.Get()) o->DestroyComponentImmediate(component);
  }
  // One list that keeps its room, so frames that destroy objects (sounds that end, effects)
  // allocate nothing once it has grown. Destroys queued meanwhile are appended and taken in
  // turn; the list may grow under the loop, so it is indexed afresh each time.
  for (std::size_t i = 0; i < _pendingDestroys.size(); ++i) {
    const ObjectHandle handle = _pendingDestroys[i];
    // A child queued with its parent is destroyed with the parent: skip it when gone.
    if (SceneObject* o = handle.Get()) SceneObject::DestroyImmediate(o);
  }
  _pendingDestroys.clear();
}

void SceneManager::ForEachRoot(const std::function<void(SceneObject&)>& fn) const {
  for (const auto& r : _persistent->_roots) fn(*r);
  for (const auto& r : _active->_roots) fn(*r);
}

}  // namespace Engine
