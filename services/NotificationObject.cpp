/*
 * Runs the bar through a cycle of slide in, wait and slide out, driven by timers and guarded by
 * three flags. Activate fills in the content and Draw starts the cycle; SlideInStep ends by arming
 * the Hide timer, and Hide, from that timer or a tap, starts SlideOutStep. _isActive spans the
 * whole cycle, while _isShowing and _isHiding mark its two slides. The closed event is raised
 * last, when the bar can be drawn again.
 */
#include "services/NotificationObject.h"

#include <stdexcept>

#include "core/App/GameClient.h"
#include "core/Contracts/ILoadObjectsManager.h"
#include "core/Contracts/ITimerManager.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Frames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tovik::Pigmora {

namespace {
// A null object counts as a missing component, so a FindChild result can be passed in unchecked.
template <class T>
T* Require(Engine::SceneObject* object, const char* what) {
  T* component = object ? object->GetComponent<T>() : nullptr;
  if (!component) throw std::invalid_argument(std::string("notification bar: ") + what + " is missing");
  return component;
}
}  // namespace

NotificationObject::NotificationObject(Engine::SceneObject* bar) : selfObject(bar) {
  if (!bar) throw std::invalid_argument("bar");
  _swipeSpeed = 1000.0f;
  _timeToDrawingNotification = 1.0f;
  _loadObjectsManager = GameClient::Get<ILoadObjectsManager>();
  _timerManager = GameClient::Get<ITimerManager>();
  _messageText = Require<Engine::UI::Text>(bar->FindChild("Text_Message"), "the text 'Text_Message'");
  _iconImage = Require<Engine::UI::Image>(bar->FindChild("Image_Icon"), "the image 'Image_Icon'");
  _selectButton = Require<Engine::UI::Button>(bar, "the button on the bar");
  _selfRectTransform = Require<Engine::UI::RectTransform>(bar, "the bar's RectTransform");
  _lifetime += _selectButton->onClick.Add([this] { Hide(); });

  // One icon serves all four types; only the text colour tells them apart.
  const auto icon = _loadObjectsManager->GetObjectByPath<Engine::Sprite>(kIconPath);
  using Type = Enumerators::NotificationType;
  _notificationsInfos[Type::MESSAGE] = NotificationInfo{Engine::Color::White(), icon};
  _notificationsInfos[Type::LOG] = NotificationInfo{Engine::Color{0.5f, 0.5f, 0.5f, 1.0f}, icon};
  _notificationsInfos[Type::ERROR] = NotificationInfo{Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, icon};
  _notificationsInfos[Type::WARNING] = NotificationInfo{Engine::Color{1.0f, 0.92f, 0.016f, 1.0f}, icon};
}

NotificationObject::~NotificationObject() = default;

// The timers' callbacks hold `this`, so none may outlive the bar. The flags and the position are
// left as they are.
void NotificationObject::StopTimers() {
  if (_timerManager) {
    _timerManager->StopTimer({this, "SlideIn"});
    _timerManager->StopTimer({this, "SlideOut"});
    _timerManager->StopTimer({this, "Hide"});
  }
}

void NotificationObject::Activate(const Notification& notification) {
  selfNotification = notification;
  // Throws std::out_of_range for a type the constructor did not register.
  const NotificationInfo& info = _notificationsInfos.at(notification.type);
  _messageText->SetText(notification.message);
  _messageText->SetColor(info.color);
  _iconImage->SetSprite(info.sprite);
}

float NotificationObject::Y() const { return _selfRectTransform->AnchoredPosition().y; }
float NotificationObject::Height() const { return _selfRectTransform->Size().y; }

void NotificationObject::SetYDirectly(float y) {
  const Engine::Vector2 position = _selfRectTransform->AnchoredPosition();
  _selfRectTransform->SetAnchoredPosition(Engine::Vector2{position.x, y});
}

void NotificationObject::Draw() {
  // A bar still on screen ignores the call, so a second set of timers never starts.
  if (_isShowing || _isActive) return;
  _isShowing = true;
  _isActive = true;
  _timerManager->AddTimer({this, "SlideIn", [this](std::vector<std::any>&) { SlideInStep(); }}, {},
                          Engine::Frames::DeltaTime(), true);
}

// Moves by speed times frame time until y is 0 or less, then finishes on the following step. With
// a height of 100 and frames of 0.016 s, each step is 16: 84, 68, 52, 36, 20, 4, -12, and the
// eighth step sets 0.
void NotificationObject::SlideInStep() {
  const float y = Y();
  if (y > 0) {
    SetYDirectly(y - _swipeSpeed * Engine::Frames::DeltaTime());
    return;
  }
  // Must be cleared before the wait begins, as Hide refuses to run while it is set.
  _isShowing = false;
  _timerManager->StopTimer({this, "SlideIn"});
  SetYDirectly(0);
  _timerManager->AddTimer({this, "Hide", [this](std::vector<std::any>&) { Hide(); }}, {}, _timeToDrawingNotification);
}

void NotificationObject::Hide() {
  // Taps during either slide, or on a hidden bar, do nothing.
  if (_isHiding || _isShowing || !_isActive) return;
  // After a tap the one-second timer is still pending; left alone, it could cut short the next
  // notification.
  _timerManager->StopTimer({this, "Hide"});
  _isHiding = true;
  _timerManager->AddTimer({this, "SlideOut", [this](std::vector<std::any>&) { SlideOutStep(); }}, {},
                          Engine::Frames::DeltaTime(), true);
}

// The mirror of SlideInStep: y grows until it reaches the height, and the next step sets it to
// exactly that, removing any overshoot.
void NotificationObject::SlideOutStep() {
  const float y = Y();
  const float height = Height();
  if (y < height) {
    SetYDirectly(y + _swipeSpeed * Engine::Frames::DeltaTime());
    return;
  }
  // Both flags are cleared before the event, so a handler may call Draw at once.
  _isHiding = false;
  _isActive = false;
  _timerManager->StopTimer({this, "SlideOut"});
  SetYDirectly(height);
  NotificationObjectClosedEvent.Invoke(*this);
}

}  // namespace Tovik::Pigmora
