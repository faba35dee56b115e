#pragma once
// A sprite in the world: its size is the sprite's rect over its pixels-per-unit, placed by
// its pivot at the object's position, rotated and scaled with the object; tinted by `color`
// (alpha included).

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  BlendMode blend = BlendMode::Alpha;
  // Sliced (nine-slice) drawing at `size` world units instead of the sprite's own size.
  bool sliced = false;
  Vector2 size{1, 1};

  void Render(RenderContext& context, const Camera& camera) override;
  // Fields: "sprite" (resource path), "color", "sortingOrder", "flipX", "flipY", "blend",
  // "sliced", "size".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
};

}  // namespace Engine
