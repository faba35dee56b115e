#pragma once
// The service locator of the app: the only way services and game objects find each other.
//
//   auto* ui = GameClient::Get<IUIManager>();
//
// The locator is created on first use; its constructor constructs the 21 services in their
// fixed order and registers each under its interface. Service constructors never look up
// services (the locator does not exist yet while they run).

#include <functional>
#include <memory>
#include <mutex>

#include "core/App/ServiceLocatorBase.h"

namespace Tovik::Pigmora {

class GameClient : public ServiceLocatorBase {
 public:
  // Registers services with a new locator.
  using Registrar = std::function<void(ServiceLocatorBase& locator)>;

  // The locator, created on first use.
  static GameClient& Instance();
  static bool HasInstance();
  template <class T>
  static T* Get() {
    return Instance().GetService<T>();
  }

  // The game's services, in their fixed order.
  static void RegisterGameServices(ServiceLocatorBase& locator);

  // Forgets the locator without disposing its services (they are destroyed, not disposed).
  // Tests build several locators; the host drops the last one before its runtime ends.
  // A registrar makes the next locator register its services instead of the game's.
  static void ResetInstance(Registrar registrar = nullptr);

 private:
  explicit GameClient(const Registrar& registrar);

  static std::mutex _sync;
  static std::unique_ptr<GameClient> _Instance;
};

}  // namespace Tovik::Pigmora
