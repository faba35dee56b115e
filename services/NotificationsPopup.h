#pragma once
// The notifications popup: queues every notification raised and shows them on the bar one at
// a time, in arrival order. Its Update must run every frame for the queue to drain (the
// notification service does that once it has created the popup).

#include <any>
#include <memory>
#include <queue>

#include "core/Contracts/IUIPopup.h"
#include "engine/runtime/Event.h"
#include "services/Notification.h"

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class IUIManager;
class INotificationManager;
class NotificationObject;

class NotificationsPopup : public IUIPopup {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/UI/Popups/NotificationsPopup";

  NotificationsPopup();
  ~NotificationsPopup() override;

  Engine::SceneObject* Self() const override { return _selfPage; }
  // Throws std::runtime_error naming the template when it is missing or has no bar.
  void Init() override;
  void AfterInit() override {}
  void Show() override;
  void Show(std::any data) override;
  void Hide() override {}
  void Dispose() override;
  void SetMainPriority() override {}

  void Update();

  NotificationObject* Bar() const { return _notificationObject.get(); }
  std::size_t QueuedCount() const { return _notifications.size(); }
  bool IsInDrawingNotification() const { return _isInDrawingNotification; }

 private:
  ILoadObjectsManager* _loadObjectsManager = nullptr;
  IUIManager* _uiManager = nullptr;
  INotificationManager* _notificationManager = nullptr;
  Engine::SceneObject* _selfPage = nullptr;
  std::queue<Notification> _notifications;
  bool _isInDrawingNotification = false;
  std::unique_ptr<NotificationObject> _notificationObject;
  // The bar's closing and the service's notifications, ended with the popup.
  Engine::SubscriptionSet _lifetime;
};

}  // namespace Tovik::Pigmora
