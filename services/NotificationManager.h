#pragma once
// Turns a notification request into an event. Once every service is initialised it also puts
// the notifications popup beside the UI manager's screens (when there is a canvas) and runs
// the popup's Update every frame, so that a DrawNotification shows the bar.

#include <memory>
#include <string>

#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/IService.h"
#include "engine/runtime/Subscription.h"
#include "services/Notification.h"

namespace Tovik::Pigmora {

class NotificationsPopup;

class NotificationManager : public IService, public INotificationManager {
 public:
  NotificationManager();
  ~NotificationManager() override;

  void Init() override {}
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::NotificationManager"; }

  Engine::Event<const Notification&>& DrawNotificationEvent() override { return _drawNotificationEvent; }
  void DrawNotification(Enumerators::NotificationType type, const std::string& message) override;

  // The popup, null without a UI canvas.
  NotificationsPopup* Popup() const { return _popup.get(); }

 private:
  Engine::Event<const Notification&> _drawNotificationEvent;
  std::unique_ptr<NotificationsPopup> _popup;
  Engine::SubscriptionSet _disposables;
};

}  // namespace Tovik::Pigmora
