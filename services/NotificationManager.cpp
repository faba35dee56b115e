/*
 * Passes notification requests on as events and owns the popup that shows them. The popup
 * subscribes to this manager's event in its own Init, so requests reach it only after AfterInit
 * has run.
 */
#include "services/NotificationManager.h"

#include "core/App/GameClient.h"
#include "core/Contracts/IUIManager.h"
#include "engine/runtime/Frames.h"
#include "services/NotificationsPopup.h"

namespace Tovik::Pigmora {

// Constructor and destructor are defined here because the unique_ptr needs the complete
// NotificationsPopup, which the header only declares.
NotificationManager::NotificationManager() = default;
NotificationManager::~NotificationManager() = default;

void NotificationManager::AfterInit() {
  if (GameClient::Get<IUIManager>()->Canvas() == nullptr) return;
  _popup = std::make_unique<NotificationsPopup>();
  _popup->Init();
  _popup->AfterInit();
  _disposables += Engine::Frames::EveryUpdate([popup = _popup.get()] { popup->Update(); });
}

void NotificationManager::Dispose() {
  // The per-frame handler holds a raw pointer to the popup, so it ends first.
  _disposables.Dispose();
  if (_popup) _popup->Dispose();
}

void NotificationManager::DrawNotification(Enumerators::NotificationType type, const std::string& message) {
  Notification notification;
  notification.type = type;
  notification.message = message;
  _drawNotificationEvent.Invoke(notification);
}

}  // namespace Tovik::Pigmora
