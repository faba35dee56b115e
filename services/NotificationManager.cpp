#include "services/NotificationManager.h"

namespace Tovik::Pigmora {

void NotificationManager::Init() {}
void NotificationManager::AfterInit() {}
void NotificationManager::Dispose() {}

Engine::Event<const Notification&>& NotificationManager::DrawNotificationEvent() { return _drawNotificationEvent; }
void NotificationManager::DrawNotification(Enumerators::NotificationType /*type*/, const std::string& /*message*/) {}

}  // namespace Tovik::Pigmora
