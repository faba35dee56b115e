#pragma once
// Packaged resources by path, and whole text files.
//
// GetObjectByPath<T> takes the kind of resource: a data asset class (any type with a
// resource loader), a template (`const Engine::Template`), parsed JSON (`const nlohmann::json`)
// or a text (`std::string`, from "<path>.txt" or "<path>.json"). Templates and JSON are shared
// and cached: ask for them as const.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace Tovik::Pigmora {

class ILoadObjectsManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::ILoadObjectsManager";
  virtual ~ILoadObjectsManager() = default;

  // The resource of type T stored under `path` (relative to the resource root, without
  // extension); null when there is none.
  template <class T>
  std::shared_ptr<T> GetObjectByPath(const std::string& path) {
    return std::static_pointer_cast<T>(GetObjectByPath(typeid(T), path));
  }
  virtual std::shared_ptr<void> GetObjectByPath(std::type_index type, const std::string& path) = 0;

  virtual std::string GetTextByPath(const std::string& path) = 0;
  virtual void SetTextByPath(const std::string& path, const std::string& data) = 0;
};

}  // namespace Tovik::Pigmora
