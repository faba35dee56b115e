/*
 * Owns the services in a vector kept in registration order, with a map from interface type to
 * position for lookup. Positions stay valid because entries are only appended until the destructor
 * empties the vector.
 */
#include "core/App/ServiceLocatorBase.h"

#include <stdexcept>

namespace Tovik::Pigmora {

ServiceLocatorBase::~ServiceLocatorBase() {
  // Services go in the reverse of their construction.
  while (!_services.empty()) _services.pop_back();
}

void* ServiceLocatorBase::GetService(std::type_index type, std::string_view qualifiedName) {
  const auto it = _index.find(type);
  if (it == _index.end()) throw std::runtime_error("Service " + std::string(qualifiedName) + " is not registered!");
  // The pointer was converted to the interface at registration, so the caller must cast it back to
  // exactly that type; with multiple inheritance it can differ from the IService address.
  return _services[it->second].asInterface;
}

void ServiceLocatorBase::AddService(std::type_index type, std::string_view qualifiedName,
                                    std::unique_ptr<IService> service, void* asInterface) {
  if (!service) throw std::invalid_argument("Value cannot be null. (Parameter 'service')");
  if (!asInterface)
    throw std::runtime_error("Service " + service->ToString() +
                             " have not implemented interface: " + std::string(qualifiedName));
  if (_index.count(type) != 0)
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(qualifiedName));
  // The size before the push is the new entry's position: the first service gets 0, the second 1.
  _index.emplace(type, _services.size());
  _services.push_back(Entry{qualifiedName, std::move(service), asInterface});
}

void ServiceLocatorBase::InitServices() {
  // Indexing against a size read on each turn also reaches a service added during the pass, and
  // survives the vector reallocating.
  for (std::size_t i = 0; i < _services.size(); ++i) _services[i].service->Init();
}

void ServiceLocatorBase::AfterInitServices() {
  for (std::size_t i = 0; i < _services.size(); ++i) _services[i].service->AfterInit();
}

void ServiceLocatorBase::Dispose() {
  for (std::size_t i = 0; i < _services.size(); ++i) _services[i].service->Dispose();
}

std::vector<std::string_view> ServiceLocatorBase::RegisteredInterfaces() const {
  std::vector<std::string_view> names;
  names.reserve(_services.size());
  for (const auto& entry : _services) names.push_back(entry.qualifiedName);
  return names;
}

}  // namespace Tovik::Pigmora
