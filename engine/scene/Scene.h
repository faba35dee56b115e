#pragma once
// Scenes: named sets of root objects. One scene is active; a second, hidden one keeps the
// objects marked to survive scene loads. Scenes are registered with a build index and a
// builder that fills them (a template path, code, or both).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/runtime/Subscription.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Runtime;
class SceneObject;
class Component;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}
  ~Scene();
  const std::string& Name() const { return _name; }
  int BuildIndex() const { return _buildIndex; }
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

 private:
  friend class SceneObject;
  friend class SceneManager;
  std::string _name;
  int _buildIndex;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

enum class LoadSceneMode { Single, Additive };

// Progress of a background scene load: done after a few frames, then the scene switches.
class SceneLoadOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }

 private:
  friend class SceneManager;
  float _progress = 0;
  bool _done = false;
  int _framesLeft = 0;
  std::string _name;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  // Frames a background load takes, so that progress is visible across frames.
  static constexpr int kAsyncLoadFrames = 4;

  explicit SceneManager(Runtime& runtime);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  static SceneManager& Current();
  static bool HasCurrent();

  void RegisterScene(std::string name, Builder builder);
  int SceneCount() const { return static_cast<int>(_registry.size()); }

  Scene& ActiveScene() { return *_active; }
  Scene& PersistentScene() { return *_persistent; }

  // Unloads the active scene (not the persistent objects) and builds `name` now.
  void LoadScene(const std::string& name);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

  Event<Scene&, LoadSceneMode>& SceneLoaded() { return _sceneLoaded; }

  // Engine plumbing: components waiting for Start, objects waiting for destruction.
  void QueueStart(Component* component);
  void ForgetComponent(Component* component);
  void QueueDestroy(SceneObject* object);
  void QueueDestroy(Component* component);
  void RunStarts();
  void RunDestroys();
  // Every loaded root: the persistent ones first.
  void ForEachRoot(const std::function<void(SceneObject&)>& fn) const;

 private:
  void Build(const std::string& name);
  int IndexOf(const std::string& name) const;

  [[maybe_unused]] Runtime& _runtime;  // the run the manager belongs to
  std::vector<std::pair<std::string, Builder>> _registry;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::vector<Component*> _pendingStarts;
  std::vector<ObjectHandle> _pendingDestroys;
  std::vector<std::pair<ObjectHandle, Component*>> _pendingComponentDestroys;
  std::vector<std::shared_ptr<SceneLoadOperation>> _loads;
  Event<Scene&, LoadSceneMode> _sceneLoaded;
  SubscriptionSet _subscriptions;
};

}  // namespace Engine
