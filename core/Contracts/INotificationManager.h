/*
 * Accepts a notification type and message, and offers listeners an event that carries the
 * resulting notification.
 */
#pragma once
// Turns a notification request into an event.

#include <string>
#include <string_view>

#include "core/Contracts/Enumerators.h"
#include "engine/runtime/Event.h"

namespace Tovik::Pigmora {

class Notification;

class INotificationManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::INotificationManager";
  virtual ~INotificationManager() = default;

  // Handlers receive a reference, so one that needs the data later should copy it.
  virtual Engine::Event<const Notification&>& DrawNotificationEvent() = 0;
  virtual void DrawNotification(Enumerators::NotificationType type, const std::string& message) = 0;
};

}  // namespace Tovik::Pigmora
