#pragma once
// The edit-mode marker: a sprite the playfield moves, scales and shows.

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

class Cursor : public Engine::Component {
 public:
  Engine::SpriteRenderer* spriteRenderer = nullptr;

  void SetColour(Engine::Color color);
  void Awake() override;
};
