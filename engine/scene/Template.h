#pragma once
// Templates (prefabs): JSON trees of scene objects with components, copied under a parent.
//
//   { "name": "GamePage", "active": true,
//     "position": [0, 0, 0], "rotation": 0, "scale": [1, 1, 1],
//     "components": [ { "type": "GamePageComponent", "btnRestart": "Buttons/Restart" } ],
//     "children": [ { "name": "Buttons", "children": [ ... ] },
//                   { "template": "Prefabs/UI/StarLine", "name": "Stars" } ] }
//
// A child with "template" copies another template there (its own fields override name,
// active and transform). Components are created by registered type name; once the whole
// copy exists, each component loads its fields, so a field can name any object of the copy
// by its path from the copy's root (TemplateContext::Object). Then every component awakes.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Template {
 public:
  Template(std::string path, nlohmann::json root);
  const std::string& Path() const { return _path; }
  const nlohmann::json& Root() const { return *_root; }

  // Copies the template under `parent` (null: a root of the active scene).
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

 private:
  std::string _path;
  std::shared_ptr<const nlohmann::json> _root;  // shared by copies of the template
};

// Resolves a component's fields while a copy is being made.
class TemplateContext {
 public:
  TemplateContext(const std::string& file, SceneObject& root) : _file(file), _root(root) {}
  SceneObject& Root() const { return _root; }
  const std::string& File() const { return _file; }

  // The object of the copy at `path` from its root ("" or "." is the root itself).
  // Throws AssetError naming the file and the field when it does not exist.
  SceneObject* Object(const std::string& field, const std::string& path) const;
  template <class T>
  T* ComponentAt(const std::string& field, const std::string& path) const {
    SceneObject* o = Object(field, path);
    T* c = o->GetComponent<T>();
    if (!c) Fail(field, "object '" + path + "' has no such component");
    return c;
  }
  // Reads fields with a clear error naming the field when the type is wrong.
  float Float(const nlohmann::json& fields, const std::string& name, float fallback) const;
  int Int(const nlohmann::json& fields, const std::string& name, int fallback) const;
  bool Bool(const nlohmann::json& fields, const std::string& name, bool fallback) const;
  std::string String(const nlohmann::json& fields, const std::string& name, const std::string& fallback) const;
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

 private:
  std::string _file;
  SceneObject& _root;
};

}  // namespace Engine
