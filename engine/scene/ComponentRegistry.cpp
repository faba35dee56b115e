/*
 * Keeps two maps filled by Register: name to factory for Create, and C++ type to name for NameOf.
 */
#include "engine/scene/ComponentRegistry.h"

namespace Engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Register(const std::string& typeName, std::type_index type, Factory factory) {
  // Registering a name again replaces its factory; a type registered under two names can be
  // created by both, but NameOf gives the later one.
  _factories[typeName] = std::move(factory);
  _names.insert_or_assign(type, typeName);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
  auto it = _factories.find(typeName);
  return it == _factories.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto it = _names.find(typeid(component));
  return it == _names.end() ? typeid(component).name() : it->second;
}

}  // namespace Engine
