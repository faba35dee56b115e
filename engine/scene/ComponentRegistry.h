#pragma once
// Creates components by type name, for templates, and names them back (state dumps).
// Modules register their components explicitly at start-up (no static initialisers:
// they vanish from static libraries).

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace Engine {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static ComponentRegistry& Instance();

  void Register(const std::string& typeName, std::type_index type, Factory factory);
  template <class T>
  void Register(const std::string& typeName) {
    Register(typeName, typeid(T), [] { return std::make_unique<T>(); });
  }

  // Null when the name is unknown.
  std::unique_ptr<Component> Create(const std::string& typeName) const;
  bool Has(const std::string& typeName) const { return _factories.count(typeName) != 0; }
  // The registered name of a component's class; its C++ name when unregistered.
  std::string NameOf(const Component& component) const;

 private:
  std::unordered_map<std::string, Factory> _factories;
  std::unordered_map<std::type_index, std::string> _names;
};

}  // namespace Engine
