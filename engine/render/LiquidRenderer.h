#pragma once
// Draws every liquid sprite (SpriteRenderer::SetLiquid) as one liquid surface: the sprites'
// blobs melt together colour by colour (MetaballField). The field is computed on the CPU at
// `downscale` screen pixels a cell, over the part of the view the liquid covers, and drawn as
// one smoothly filtered texture at the renderer's place in the draw order (its sorting order
// and the world z of its object). While a liquid renderer is active, liquid sprites draw
// nothing themselves; with none active they draw as plain sprites again.
//
// Each sprite becomes a blob at its object's position, of radius `reach` times half the
// sprite's drawn size, in the sprite's colour. A soft shadow of the surface, offset by
// `shadowOffset`, falls on what lies below it (drawn into the same texture: one blit).
//
// Template fields: "downscale" (4), "reach" (1.6), "shadowOffset", "shadowAlpha", and the
// look: "threshold", "edge", "seam", "relief", "bevel", "texture", "highlight"; "sortingOrder".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/MetaballField.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Texture;

class LiquidRenderer : public Renderer {
 public:
  // The surface is drawn in bands of this many cell rows, each trimmed to what shows.
  static constexpr int kBandRows = 12;

  float downscale = 4.f;
  float reach = 1.6f;
  // A shadow of the surface on what lies below it (world units; alpha 0: none).
  Vector2 shadowOffset{0.12f, -0.18f};
  float shadowAlpha = 0.3f;
  MetaballField::Look look;

  // Whether any liquid renderer is enabled on an active object.
  static bool AnyActive();

  // The field and the texture of the last frame drawn (tests, benchmarks).
  const MetaballField& Field() const { return _field; }
  const Texture* SurfaceTexture() const { return _textures[_current].get(); }
  // The surface's pixels of the last frame drawn: Field().Width() x Field().Height(), straight
  // RGBA, rows top first and packed.
  const std::uint8_t* SurfacePixels() const { return _pixels.data(); }

  void Render(RenderContext& context, const Camera& camera) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { OnDisable(); }
  ~LiquidRenderer() override;

 private:
  struct Blob {
    Vector2 position;
    float radius;
    Color color;
  };

  MetaballField _field;
  std::shared_ptr<Texture> _textures[2];
  int _current = 0;
  std::vector<std::uint8_t> _pixels;
  std::vector<Blob> _blobs;
  std::vector<MetaballField::Blob> _fieldBlobs;
  bool _registered = false;
};

}  // namespace Engine
