#pragma once
// A table from interface to service, in registration order. Every pass over the services
// (Init, AfterInit, Dispose) walks that order; an error stops the pass and propagates.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Contracts/IService.h"
#include "core/Contracts/IServiceLocator.h"
#include "core/Contracts/TypeName.h"

namespace Tovik::Pigmora {

class ServiceLocatorBase : public IServiceLocator {
 public:
  ServiceLocatorBase() = default;
  ~ServiceLocatorBase() override;
  ServiceLocatorBase(const ServiceLocatorBase&) = delete;
  ServiceLocatorBase& operator=(const ServiceLocatorBase&) = delete;

  using IServiceLocator::GetService;
  // Throws "Service <interface> is not registered!" for an interface never registered.
  void* GetService(std::type_index type, std::string_view qualifiedName) override;

  // Registers `service` under interface T. Throws when the service does not implement T, and
  // when T is already registered.
  template <class T>
  void AddService(std::unique_ptr<IService> service) {
    T* asInterface = service ? dynamic_cast<T*>(service.get()) : nullptr;
    AddService(typeid(T), QualifiedName<T>(), std::move(service), asInterface);
  }

  void InitServices();
  void AfterInitServices();
  void Dispose();

  // The qualified names of the registered interfaces, in registration order.
  std::vector<std::string_view> RegisteredInterfaces() const;

 private:
  struct Entry {
    std::string_view qualifiedName;
    std::unique_ptr<IService> service;
    void* asInterface;
  };

  void AddService(std::type_index type, std::string_view qualifiedName, std::unique_ptr<IService> service,
                  void* asInterface);

  std::vector<Entry> _services;
  std::unordered_map<std::type_index, std::size_t> _index;
};

}  // namespace Tovik::Pigmora
