#pragma once
// Immediate drawing into the logical screen's render target, batched by texture and blend
// mode (one SDL_RenderGeometry call per batch; buffers are reused, nothing is allocated per
// frame once they have grown).
//
// Positions go through the current transform into target pixels (origin top-left, y down).
// The usual spaces:
//   ctx.SetTransform(RenderContext::ScreenSpace());   // logical-screen pixels, origin bottom-left, y up
//   ctx.SetTransform(Affine2::Identity());            // target pixels, origin top-left, y down
// The rectangle helpers assume a y-up space: a texture's top row lands at rect.y + height.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Backdrop.h"
#include "engine/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class ScaledCopies;
class Texture;
class Sprite;

class RenderContext {
 public:
  explicit RenderContext(SDL_Renderer* renderer);
  ~RenderContext();
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;

  SDL_Renderer* NativeRenderer() const { return _renderer; }
  int TargetWidth() const { return _targetWidth; }
  int TargetHeight() const { return _targetHeight; }
  void SetTargetSize(int width, int height);

  // Logical-screen pixels (origin bottom-left, y up) to target pixels.
  Affine2 ScreenSpaceTransform() const { return {1, 0, 0, 0, -1, static_cast<float>(_targetHeight)}; }
  static Affine2 ScreenSpace();
  void SetTransform(const Affine2& m) { _transform = m; }
  const Affine2& GetTransform() const { return _transform; }

  // Fills the whole target (clip ignored).
  void Clear(Color color);

  // Triangles: `indices` (may be null: vertices taken three at a time). `texture` null draws
  // untextured. Positions in the current space.
  void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, BlendMode blend = BlendMode::Alpha);
  // A quad: corners bottom-left, bottom-right, top-right, top-left; uvs and colours per corner.
  void DrawQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], const Color colors[4],
                BlendMode blend = BlendMode::Alpha);
  // A quad already in target pixels (no transform).
  void DrawQuadTarget(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4], const Color colors[4],
                      BlendMode blend = BlendMode::Alpha);

  // An axis-aligned rectangle of the current space filled with a texture region (`uv`: u, v of
  // the top-left corner and the size, 0..1 with v down), tinted.
  void DrawTexture(const Texture* texture, Rect dst, Rect uv, Color tint, BlendMode blend = BlendMode::Alpha);
  // The sprite's rect stretched over `dst`.
  void DrawSprite(const Sprite& sprite, Rect dst, Color tint, BlendMode blend = BlendMode::Alpha);
  // Nine-slice: corners keep their size (`borderScale` current-space units per sprite pixel),
  // edges and centre stretch. Falls back to DrawSprite when the sprite has no border.
  void DrawSpriteSliced(const Sprite& sprite, Rect dst, Color tint, float borderScale = 1.f,
                        BlendMode blend = BlendMode::Alpha);
  void FillRect(Rect rect, Color color);
  // Vertical two-colour gradient: `bottom` at rect.y, `top` at rect.y + height.
  void FillRectGradient(Rect rect, Color bottom, Color top);
  // A segment `width` wide (current-space units), flat ends.
  void DrawLine(Vector2 a, Vector2 b, float width, Color color);
  void FillCircle(Vector2 center, float radius, Color color, int segments = 32);

  // Clipping to a rectangle of the current space (its bounding box in target pixels), nested.
  void PushClip(Rect rect);
  // Drawn by SDL's software renderer (headless): each picture is smoothed on its own.
  bool IsSoftware() const { return _software; }
  void PopClip();

  // Sends the batch to the renderer. Called at every texture/blend/clip change and by the
  // render system at the end of each pass.
  void Flush();

  // Draws the frame's backdrop with `draw` (a clear, then drawing calls, all in target
  // pixels). The software renderer keeps it as one picture while it stays the same
  // (Backdrop.h): `draw` then runs once only to sign what it would draw, or a second time to
  // draw it.
  template <class Draw>
  void DrawBackdrop(Draw&& draw) {
    if (!_backdrop) {
      draw();
      return;
    }
    BeginSignature();
    draw();
    switch (EndSignature()) {
      case Backdrop::Step::Kept:
        return;
      case Backdrop::Step::Straight:
        draw();
        return;
      case Backdrop::Step::Keep:
        draw();
        EndKeep();
        return;
    }
  }
  bool KeepsBackdrop() const { return _backdrop && _backdrop->HasPicture(); }
  // The software renderer's kept scaled and turned copies of static textures (ScaledCopies.h).
  int KeptCopies() const;

  // Draw calls made since the last ResetStats (tests, benchmarks).
  int DrawCalls() const { return _drawCalls; }
  void ResetStats() { _drawCalls = 0; }
  // At the end of each frame drawn: lets go of the software renderer's scaled copies of static
  // textures that went unused (ScaledCopies.h).
  void EndFrame();

 private:
  struct NativeVertex {  // layout of SDL_Vertex
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
  };
  struct ClipRect {
    int x, y, w, h;
  };
  void Begin(SDL_Texture* texture, BlendMode blend, int vertices);
  // Software renderer fast paths for axis-aligned quads (SDL's software triangle filler is
  // slow): a vertical gradient as rows of rectangles, a uniformly tinted texture as a copy.
  bool TryGradientRows(const Vector2 corners[4], const Color colors[4], BlendMode blend);
  bool TryQuadMesh(const Vertex* vertices, const int* indices, BlendMode blend);
  bool TryCopy(const Texture* texture, SDL_Texture* native, const Vector2 corners[4], const Vector2 uvs[4],
               const Color colors[4], BlendMode blend);
  // A static texture on a turned rectangle, uniformly tinted: its turned copy (ScaledCopies).
  bool TryTurnedCopy(const Texture* texture, SDL_Texture* native, const Vector2 corners[4], const Vector2 uvs[4],
                     const Color colors[4], BlendMode blend);
  SDL_Texture* Resolve(const Texture* texture);
  void Push(Vector2 targetPos, Color color, Vector2 uv);
  void ApplyClip();
  // While signing, drawing calls draw nothing: what they would draw goes into a hash.
  void BeginSignature();
  Backdrop::Step EndSignature();
  void EndKeep();
  void Sign(const void* data, std::size_t bytes);
  template <class T>
  void Sign(const T& value) {
    Sign(&value, sizeof value);
  }
  void SignTexture(const Texture* texture, BlendMode blend);

  SDL_Renderer* _renderer;
  bool _software = false;
  int _targetWidth = 0, _targetHeight = 0;
  Affine2 _transform;
  std::vector<NativeVertex> _vertices;
  std::vector<int> _indices;
  SDL_Texture* _batchTexture = nullptr;
  BlendMode _batchBlend = BlendMode::Alpha;
  std::vector<ClipRect> _clips;
  std::unique_ptr<ScaledCopies> _scaledCopies;  // software renderer only
  std::unique_ptr<Backdrop> _backdrop;          // software renderer only
  bool _signing = false;
  std::uint64_t _signature = 0;
  int _drawCalls = 0;
};

}  // namespace Engine
