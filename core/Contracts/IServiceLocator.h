#pragma once
// Finds the service behind an interface.

#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "core/Contracts/TypeName.h"

namespace Tovik::Pigmora {

class IServiceLocator {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IServiceLocator";
  virtual ~IServiceLocator() = default;

  // The service registered for interface T; throws when T was never registered.
  template <class T>
  T* GetService() {
    return static_cast<T*>(GetService(typeid(T), QualifiedName<T>()));
  }

  // The service registered under `type`, as a pointer to that interface type.
  virtual void* GetService(std::type_index type, std::string_view qualifiedName) = 0;
};

}  // namespace Tovik::Pigmora
