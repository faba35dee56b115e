#pragma once
// One step of a hint: the swipe from the world position of one marker object of the hint's
// template copy to that of another.

namespace Engine {
class Transform;
}

namespace Tovik::Pigmora {

struct HintInfo {
  Engine::Transform* posStart = nullptr;
  Engine::Transform* posEnd = nullptr;
};

}  // namespace Tovik::Pigmora
