/*
 * Holds notifications in a queue and shows them one at a time on a single bar. The manager's event
 * fills the queue, Update hands the front one to the bar, and the bar's closed event frees it for
 * the next. Init must come before Update, since it creates the bar.
 */
#include "services/NotificationsPopup.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/INotificationManager.h"
#include "core/Contracts/IUIManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "services/NotificationObject.h"

namespace Tovik::Pigmora {

NotificationsPopup::NotificationsPopup() = default;

NotificationsPopup::~NotificationsPopup() = default;

void NotificationsPopup::Init() {
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _uiManager = GameClient::Get<IUIManager>();
  _notificationManager = GameClient::Get<INotificationManager>();
  const auto popupTemplate = _loadObjectsManager->GetObjectByPath<Engine::Template>(kTemplatePath);
  if (!popupTemplate) throw std::runtime_error(std::string(kTemplatePath) + ": the template is missing");
  // Needs the canvas as parent; NotificationManager creates the popup only when there is one.
  _selfPage = popupTemplate->Instantiate(_uiManager->Canvas());
  Engine::SceneObject* bar = _selfPage->FindChild("Panel_TopNotification");
  if (!bar) throw std::runtime_error(std::string(kTemplatePath) + ": no 'Panel_TopNotification' in the template");
  _notificationObject = std::make_unique<NotificationObject>(bar);
  // Until this handler runs, Update leaves the queue alone.
  _lifetime += _notificationObject->NotificationObjectClosedEvent.Add(
      [this](NotificationObject&) { _isInDrawingNotification = false; });
  _notifications = {};
  _lifetime += _notificationManager->DrawNotificationEvent().Add(
      [this](const Notification& notification) { _notifications.push(notification); });
}

void NotificationsPopup::Show() {
  if (_selfPage) _selfPage->SetActive(true);
}

void NotificationsPopup::Show(std::any /*data*/) { Show(); }

// Drops whatever is still waiting and stops a cycle under way, without raising the closed event.
void NotificationsPopup::Dispose() {
  _notifications = {};
  if (_notificationObject) _notificationObject->StopTimers();
}

void NotificationsPopup::Update() {
  // Starts at most one notification per frame. Three requests made together appear in order, each
  // after the previous bar has slid out.
  if (_notifications.empty() || _isInDrawingNotification) return;
  // Taken out before pop, which destroys the front element.
  const Notification notification = std::move(_notifications.front());
  _notifications.pop();
  _isInDrawingNotification = true;
  _notificationObject->Activate(notification);
  _notificationObject->Draw();
}

}  // namespace Tovik::Pigmora
