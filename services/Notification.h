#pragma once
// One message for the notification bar.

#include <string>

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {

class Notification {
 public:
  std::string message;
  Enumerators::NotificationType type = Enumerators::NotificationType::LOG;
};

}  // namespace Tovik::Pigmora
