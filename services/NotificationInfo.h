#pragma once
// The look of one notification type on the bar: the text colour and the icon.

#include <memory>

#include "engine/render/RenderTypes.h"

namespace Engine {
class Sprite;
}

namespace Tovik::Pigmora {

class NotificationInfo {
 public:
  Engine::Color color = Engine::Color::White();
  std::shared_ptr<Engine::Sprite> sprite;
};

}  // namespace Tovik::Pigmora
