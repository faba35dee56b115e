/*
 * Turns a template's JSON tree into live scene objects in three passes. Build creates the objects
 * and components asleep and lists each component with its JSON; next, each listed component loads
 * its fields against the finished tree; last, they awake in the same order. An exception in the
 * first two passes therefore comes before any component of the copy has woken.
 */
#include "engine/scene/Template.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

// Borrows everything it points to: `fields` and `file` lie inside a template, which must outlive
// the entry. `copyRoot` is the object that the component's paths start from.
struct PendingLoad {
  Component* component;
  const nlohmann::json* fields;
  const std::string* file;
  SceneObject* copyRoot;
};

// A missing key gives the fallback, and two numbers keep its z: [4, 5] over (0, 0, 2) gives (4, 5,
// 2).
Vector3 ReadVector(const std::string& file, const nlohmann::json& node, const char* key, Vector3 fallback) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_array() || it->size() < 2 || it->size() > 3)
    throw AssetError(file, std::string("field '") + key + "' must be an array of 2 or 3 numbers");
  for (const auto& v : *it)
    if (!v.is_number()) throw AssetError(file, std::string("field '") + key + "' must hold numbers");
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), it->size() == 3 ? (*it)[2].get<float>() : fallback.z};
}

// Missing fields keep the object's present values, so a node that includes a template can override
// just some of them.
void ApplyObjectFields(const std::string& file, const nlohmann::json& node, SceneObject& object) {
  if (auto it = node.find("name"); it != node.end()) {
    if (!it->is_string()) throw AssetError(file, "field 'name' must be a string");
    object.SetName(it->get<std::string>());
  }
  Transform& t = object.GetTransform();
  t.SetLocalPosition(ReadVector(file, node, "position", t.LocalPosition()));
  t.SetLocalScale(ReadVector(file, node, "scale", t.LocalScale()));
  if (auto it = node.find("rotation"); it != node.end()) {
    if (!it->is_number()) throw AssetError(file, "field 'rotation' must be a number");
    t.SetLocalRotation(it->get<float>());
  }
}

// Builds the tree without waking anything; collects the components to load.
SceneObject* Build(const std::string& file, const nlohmann::json& node, SceneObject* parent,
                   std::vector<PendingLoad>& pending, std::vector<std::shared_ptr<const Template>>& keep,
                   SceneObject*& copyRoot, int depth) {
  if (!node.is_object()) throw AssetError(file, "every object must be a JSON object");
  // Depth grows only when one template includes another; children pass it on unchanged. An include
  // cycle thus ends here, while a deep tree within one template does not count.
  if (depth > 64) throw AssetError(file, "templates nest too deep (a template that includes itself?)");
  SceneObject* object = nullptr;
  if (auto it = node.find("template"); it != node.end()) {
    if (!it->is_string()) throw AssetError(file, "field 'template' must be a string");
    auto inner = Resources::LoadTemplate(it->get<std::string>());
    if (!inner) throw AssetError(file, "template '" + it->get<std::string>() + "' does not exist");
    // Pending entries point into this template's JSON and path, so it must stay alive until every
    // Load has run.
    keep.push_back(inner);
    SceneObject* innerRoot = nullptr;
    // The included template gets its own root, so its components resolve paths inside it and not
    // from the outer copy. Of the including node, only name, transform and active are applied;
    // "components" and "children" beside "template" are not read.
    object = Build(inner->Path(), inner->Root(), parent, pending, keep, innerRoot, depth + 1);
  } else {
    object = SceneObject::Create("Object", parent);
    // Set before the components are listed, since each entry records it, and early enough for Run
    // to destroy a half-built copy.
    if (copyRoot == nullptr) copyRoot = object;
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) throw AssetError(file, "field 'components' must be an array");
      for (const auto& c : *it) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          throw AssetError(file, "every component needs a string 'type'");
        const std::string type = c["type"].get<std::string>();
        auto component = ComponentRegistry::Instance().Create(type);
        if (!component) throw AssetError(file, "unknown component type '" + type + "'");
        Component* raw = object->Attach(std::move(component), false);
        pending.push_back({raw, &c, &file, copyRoot});
      }
    }
    if (auto it = node.find("children"); it != node.end()) {
      if (!it->is_array()) throw AssetError(file, "field 'children' must be an array");
      for (const auto& child : *it) {
        Build(file, child, object, pending, keep, copyRoot, depth);
      }
    }
  }
  if (copyRoot == nullptr) copyRoot = object;
  // Comes after the included template has applied its own fields, so the outer ones win: an inner
  // "StarLine" included with the name "Stars" ends up as "Stars".
  ApplyObjectFields(file, node, *object);
  if (auto it = node.find("active"); it != node.end()) {
    if (!it->is_boolean()) throw AssetError(file, "field 'active' must be true or false");
    object->SetActive(it->get<bool>());  // nothing is awake yet: no hooks run
  }
  return object;
}

}  // namespace

class TemplateInstantiator {
 public:
  static SceneObject* Run(const Template& t, SceneObject* parent) {
    std::vector<PendingLoad> pending;
    std::vector<std::shared_ptr<const Template>> keep;
    SceneObject* root = nullptr;
    SceneObject* object = nullptr;
    try {
      object = Build(t.Path(), t.Root(), parent, pending, keep, root, 0);
      // Waits for the whole tree, so a field may name an object that appears later in the JSON.
      for (auto& p : pending) {
        TemplateContext context(*p.file, *p.copyRoot);
        p.component->Load(*p.fields, context);
      }
    } catch (...) {
      if (root) SceneObject::DestroyImmediate(root);
      throw;
    }
    // Goes in document order, an object's components before those of its children, and only after
    // all fields are loaded, so Awake can rely on values loaded by other components.
    for (auto& p : pending) {
      Component* c = p.component;
      c->_awoken = true;
      c->Awake();
      if (c->_enabled && c->Object().ActiveInHierarchy()) c->OnEnable();
      SceneManager::Current().QueueStart(c);
    }
    return object;
  }
};

Template::Template(std::string path, nlohmann::json root)
    : _path(std::move(path)), _root(std::make_shared<const nlohmann::json>(std::move(root))) {}

SceneObject* Template::Instantiate(SceneObject* parent) const { return TemplateInstantiator::Run(*this, parent); }

SceneObject* TemplateContext::Object(const std::string& field, const std::string& path) const {
  if (path.empty() || path == ".") return &_root;
  // The search starts below the root, so a path does not begin with the root's own name.
  SceneObject* found = _root.FindChild(path);
  if (!found) Fail(field, "no object '" + path + "' in the copy");
  return found;
}

// Never returns, which is why callers use the value right after the check.
void TemplateContext::Fail(const std::string& field, const std::string& problem) const {
  throw AssetError(_file, "field '" + field + "': " + problem);
}

// Only a missing key gives the fallback. An explicit null is present with the wrong type and
// fails, here and in the readers below.
float TemplateContext::Float(const nlohmann::json& f, const std::string& name, float fallback) const {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  if (!it->is_number()) Fail(name, "must be a number");
  return it->get<float>();
}

int TemplateContext::Int(const nlohmann::json& f, const std::string& name, int fallback) const {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  // A number written as 3.0 is parsed as floating point and is refused too.
  if (!it->is_number_integer()) Fail(name, "must be a whole number");
  return it->get<int>();
}

bool TemplateContext::Bool(const nlohmann::json& f, const std::string& name, bool fallback) const {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  if (!it->is_boolean()) Fail(name, "must be true or false");
  return it->get<bool>();
}

std::string TemplateContext::String(const nlohmann::json& f, const std::string& name,
                                    const std::string& fallback) const {
  auto it = f.find(name);
  if (it == f.end()) return fallback;
  if (!it->is_string()) Fail(name, "must be a string");
  return it->get<std::string>();
}

}  // namespace Engine
