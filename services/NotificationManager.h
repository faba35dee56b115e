#pragma once
// Turns a notification request into an event.

#include <string>

#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class NotificationManager : public IService, public INotificationManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::NotificationManager"; }

  Engine::Event<const Notification&>& DrawNotificationEvent() override;
  void DrawNotification(Enumerators::NotificationType type, const std::string& message) override;

 private:
  Engine::Event<const Notification&> _drawNotificationEvent;
};

}  // namespace Tovik::Pigmora
