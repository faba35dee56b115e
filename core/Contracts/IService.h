#pragma once
// The life cycle every service of the locator follows: Init looks up other services and
// subscribes to the frame streams, AfterInit subscribes to other services' events, Dispose
// releases the subscriptions.

#include <string>

namespace Tovik::Pigmora {

class IService {
 public:
  virtual ~IService() = default;

  virtual void Init() = 0;
  virtual void AfterInit() = 0;
  virtual void Dispose() = 0;

  // The object's text form: its qualified class name ("Tovik::Pigmora::TimerManager").
  virtual std::string ToString() const = 0;
};

}  // namespace Tovik::Pigmora
