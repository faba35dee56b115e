#pragma once
// The notification bar: slides down from the top edge, stays a second (or until tapped) and
// slides back up, then raises NotificationObjectClosedEvent. The slides are repeating timers
// of the timer service, named by this object and the step they run.
//
// The bar's anchored y is its height when hidden (just above the screen, the bar being
// anchored to the top edge by its top) and 0 when fully shown.

#include <map>
#include <string>

#include "core/Contracts/Enumerators.h"
#include "engine/runtime/Event.h"
#include "services/Notification.h"
#include "services/NotificationInfo.h"

namespace Engine {
class SceneObject;
}
namespace Engine::UI {
class Text;
class Image;
class Button;
class RectTransform;
}  // namespace Engine::UI

namespace Tovik::Pigmora {

class ILoadObjectsManager;
class ITimerManager;

class NotificationObject {
 public:
  static constexpr const char* kIconPath = "Images/icon_warning";

  // Over the bar object ("Panel_TopNotification"): a Button and a RectTransform on it, a Text
  // "Text_Message" and an Image "Image_Icon" among its children. Throws std::invalid_argument
  // naming what is missing.
  explicit NotificationObject(Engine::SceneObject* bar);
  ~NotificationObject();
  NotificationObject(const NotificationObject&) = delete;
  NotificationObject& operator=(const NotificationObject&) = delete;

  void Activate(const Notification& notification);
  void Draw();
  void Hide();
  void SetYDirectly(float y);
  // Ends the slides and the pending hide (the popup's Dispose, while the timer service lives).
  void StopTimers();

  Engine::Event<NotificationObject&> NotificationObjectClosedEvent;

  bool IsShowing() const { return _isShowing; }
  bool IsHiding() const { return _isHiding; }
  bool IsActive() const { return _isActive; }
  float Y() const;
  float Height() const;
  const Engine::UI::Text* MessageText() const { return _messageText; }
  const Engine::UI::Image* IconImage() const { return _iconImage; }

  Notification selfNotification;
  Engine::SceneObject* selfObject = nullptr;

 private:
  void SlideInStep();
  void SlideOutStep();

  ILoadObjectsManager* _loadObjectsManager = nullptr;
  ITimerManager* _timerManager = nullptr;
  float _swipeSpeed = 1000.0f;
  float _timeToDrawingNotification = 1.0f;
  bool _isHiding = false;
  bool _isShowing = false;
  bool _isActive = false;
  Engine::UI::Text* _messageText = nullptr;
  Engine::UI::Image* _iconImage = nullptr;
  Engine::UI::Button* _selectButton = nullptr;
  // The close button's click, ended with the bar.
  Engine::SubscriptionSet _lifetime;
  std::map<Enumerators::NotificationType, NotificationInfo> _notificationsInfos;
  Engine::UI::RectTransform* _selfRectTransform = nullptr;
};

}  // namespace Tovik::Pigmora
