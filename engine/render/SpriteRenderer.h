#pragma once
// A sprite in the world: its size is the sprite's rect over its pixels-per-unit, placed by
// its pivot at the object's position, rotated and scaled with the object; tinted by `color`
// (alpha included).
//
// A liquid sprite (SetLiquid) is part of a liquid body: while a LiquidRenderer is active it
// draws nothing itself, and the liquid renderer melts it with the other liquid sprites.

#include <cstddef>
#include <memory>
#include <vector>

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

  bool Liquid() const { return _liquid; }
  void SetLiquid(bool liquid);
  // Every liquid sprite that is enabled on an active object, in the order they were enabled.
  static const std::vector<SpriteRenderer*>& LiquidSprites();

  void Render(RenderContext& context, const Camera& camera) override;
  bool DrawsNothing() const override;
  // Fields: "sprite" (resource path), "color", "sortingOrder", "flipX", "flipY", "blend",
  // "sliced", "size", "liquid".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  ~SpriteRenderer() override;

 private:
  void Register(bool on);
  static void CloseRegistryGaps();
  bool _liquid = false;
  bool _registered = false;
  std::size_t _registrySlot = 0;  // where it is in the liquid list, so leaving it needs no search
};

}  // namespace Engine
