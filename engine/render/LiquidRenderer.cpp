#include "engine/render/LiquidRenderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FrameStats.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Engine {

namespace {
int& ActiveCount() {
  static int count = 0;
  return count;
}
}  // namespace

bool LiquidRenderer::AnyActive() { return ActiveCount() > 0; }

LiquidRenderer::~LiquidRenderer() { OnDisable(); }

void LiquidRenderer::OnEnable() {
  if (!_registered) ++ActiveCount();
  _registered = true;
}

void LiquidRenderer::OnDisable() {
  if (_registered) --ActiveCount();
  _registered = false;
}

void LiquidRenderer::Render(RenderContext& ctx, const Camera& camera) {
  FramePartScope part(FramePart::Liquid);
  const auto& sprites = SpriteRenderer::LiquidSprites();
  if (sprites.empty() || downscale <= 0) return;
  const float z = GetTransform().Position().z;
  if (!camera.Sees(z)) return;
  const float ppu = camera.PixelsPerUnitAt(z);
  if (ppu <= 0) return;
  const float cell = downscale / ppu;

  // What the camera sees of the plane the liquid lies in.
  const float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
  const Vector2 corners[4] = {camera.ScreenToWorldOnPlane({0, 0}, z), camera.ScreenToWorldOnPlane({sw, 0}, z),
                              camera.ScreenToWorldOnPlane({sw, sh}, z), camera.ScreenToWorldOnPlane({0, sh}, z)};
  float viewX0 = corners[0].x, viewX1 = corners[0].x, viewY0 = corners[0].y, viewY1 = corners[0].y;
  for (const Vector2& c : corners) {
    viewX0 = std::min(viewX0, c.x), viewX1 = std::max(viewX1, c.x);
    viewY0 = std::min(viewY0, c.y), viewY1 = std::max(viewY1, c.y);
  }

  // The blobs, and the rectangle they cover.
  _blobs.clear();
  float x0 = viewX1, x1 = viewX0, y0 = viewY1, y1 = viewY0;
  float radiusSum = 0;
  for (const SpriteRenderer* s : sprites) {
    if (!s->sprite || s->color.a <= 0) continue;
    const Transform& t = s->GetTransform();
    const Vector3 p = t.Position();
    const Vector3 scale = t.LossyScale();
    const Vector2 size = s->sprite->Size();
    const float radius = 0.5f * std::max(size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)) * reach;
    if (radius <= 0) continue;
    _blobs.push_back({{p.x, p.y}, radius, s->color});
    x0 = std::min(x0, p.x - radius), x1 = std::max(x1, p.x + radius);
    y0 = std::min(y0, p.y - radius), y1 = std::max(y1, p.y + radius);
    radiusSum += radius;
  }
  // Room for the shadow.
  if (shadowAlpha > 0) {
    x0 = std::min(x0, x0 + shadowOffset.x), x1 = std::max(x1, x1 + shadowOffset.x);
    y0 = std::min(y0, y0 + shadowOffset.y), y1 = std::max(y1, y1 + shadowOffset.y);
  }
  x0 = std::max(x0, viewX0), x1 = std::min(x1, viewX1);
  y0 = std::max(y0, viewY0), y1 = std::min(y1, viewY1);
  if (_blobs.empty() || x1 <= x0 || y1 <= y0) return;
  // Cells on a grid fixed in the world, so the surface does not shimmer as the rectangle moves.
  x0 = std::floor(x0 / cell) * cell;
  const float top = std::ceil(y1 / cell) * cell;
  const int width = static_cast<int>(std::ceil((x1 - x0) / cell));
  const int height = static_cast<int>(std::ceil((top - y0) / cell));
  if (width <= 0 || height <= 0) return;

  // The texture holds the largest rectangle the view can show; it is made once per view size.
  const int capacityW = static_cast<int>(std::ceil((viewX1 - viewX0) / cell)) + 2;
  const int capacityH = static_cast<int>(std::ceil((viewY1 - viewY0) / cell)) + 2;
  // Two textures taken in turn: a frame never rewrites the texture the previous frame's draw
  // may still be reading (a renderer would otherwise wait for that draw to finish).
  _current = 1 - _current;
  std::shared_ptr<Texture>& texture = _textures[_current];
  if (!texture || texture->Width() < capacityW || texture->Height() < capacityH) {
    texture = Texture::FromPixels(capacityW, capacityH, nullptr);
    texture->SetFilter(Texture::Filter::Linear);
    const std::size_t cells = static_cast<std::size_t>(capacityW) * capacityH;
    _field.Reserve(cells);
    _pixels.resize(cells * 4);
    _blobs.reserve(sprites.size());
    _fieldBlobs.reserve(sprites.size());
  }
  const int w = std::min(width, texture->Width()), h = std::min(height, texture->Height());
  const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
  if (_pixels.size() < bytes) _pixels.resize(bytes);

  _field.Begin(w, h);
  _fieldBlobs.clear();
  for (const Blob& b : _blobs)
    _fieldBlobs.push_back(
        {_field.ChannelFor(b.color), (b.position.x - x0) / cell, (top - b.position.y) / cell, b.radius / cell});
  _field.AddBlobs(_fieldBlobs.data(), static_cast<int>(_fieldBlobs.size()));
  MetaballField::Look shaded = look;
  shaded.blobRadius = radiusSum / static_cast<float>(_blobs.size()) / cell;
  shaded.shadowAlpha = shadowAlpha;
  shaded.shadowX = static_cast<int>(std::lround(shadowOffset.x / cell));
  shaded.shadowY = static_cast<int>(std::lround(-shadowOffset.y / cell));
  _field.Resolve(shaded, _pixels.data(), w * 4);
  texture->SetPixels(0, 0, w, h, _pixels.data(), w * 4);

  // Drawn in bands of rows, each only as wide as what shows in it (a round body leaves its
  // rectangle's corners empty): fewer pixels to blend. The software renderer smooths each
  // picture on its own, so there each band takes a row more of the texture above and below,
  // clipped away, and blends across the bands' edges as across any other row; a GPU samples
  // the one texture across the edges anyway (and would pay a flush for every clip).
  const float tw = static_cast<float>(texture->Width()), th = static_cast<float>(texture->Height());
  const Color white[4] = {Color::White(), Color::White(), Color::White(), Color::White()};
  const auto rowY = [&](int row) { return camera.WorldToTarget({x0, top - static_cast<float>(row) * cell, z}).y; };
  for (int band = 0; band < h; band += kBandRows) {
    const int rows = std::min(kBandRows, h - band);
    int first = w, end = 0;
    for (int j = band; j < band + rows; ++j)
      if (_field.RowEnd(j) > _field.RowFirst(j))
        first = std::min(first, _field.RowFirst(j)), end = std::max(end, _field.RowEnd(j));
    if (end <= first) continue;
    // One transparent cell more on each side, so the smooth filter fades the edge out.
    first = std::max(0, first - 1), end = std::min(w, end + 1);
    const bool overlap = ctx.IsSoftware();
    const int from = overlap ? std::max(0, band - 1) : band, to = overlap ? std::min(h, band + rows + 1) : band + rows;
    const float left = x0 + static_cast<float>(first) * cell, right = x0 + static_cast<float>(end) * cell;
    const float upper = top - static_cast<float>(from) * cell, lower = top - static_cast<float>(to) * cell;
    const Vector2 quad[4] = {camera.WorldToTarget({left, lower, z}), camera.WorldToTarget({right, lower, z}),
                             camera.WorldToTarget({right, upper, z}), camera.WorldToTarget({left, upper, z})};
    const float u0 = static_cast<float>(first) / tw, u1 = static_cast<float>(end) / tw;
    const float v0 = static_cast<float>(from) / th, v1 = static_cast<float>(to) / th;
    const Vector2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    if (!overlap) {
      ctx.DrawQuadTarget(texture.get(), quad, uvs, white, BlendMode::Alpha);
      continue;
    }
    // Whole target rows, the same edge for a band and the next, so no row is drawn twice.
    const float clipTop = std::round(rowY(band)), clipBottom = std::round(rowY(band + rows));
    const float clipLeft = std::floor(std::min(quad[0].x, quad[1].x)),
                clipRight = std::ceil(std::max(quad[0].x, quad[1].x));
    ctx.PushClip({clipLeft, std::min(clipTop, clipBottom), clipRight - clipLeft, std::fabs(clipBottom - clipTop)});
    ctx.DrawQuadTarget(texture.get(), quad, uvs, white, BlendMode::Alpha);
    ctx.PopClip();
  }
}

void LiquidRenderer::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Renderer::Load(f, ctx);
  downscale = ctx.Float(f, "downscale", downscale);
  reach = ctx.Float(f, "reach", reach);
  shadowOffset = ReadVector2(f, "shadowOffset", shadowOffset, ctx);
  shadowAlpha = ctx.Float(f, "shadowAlpha", shadowAlpha);
  look.threshold = ctx.Float(f, "threshold", look.threshold);
  look.edge = ctx.Float(f, "edge", look.edge);
  look.seam = ctx.Float(f, "seam", look.seam);
  look.relief = ctx.Float(f, "relief", look.relief);
  look.bevel = ctx.Float(f, "bevel", look.bevel);
  look.texture = ctx.Float(f, "texture", look.texture);
  look.highlight = ctx.Float(f, "highlight", look.highlight);
  if (!(downscale > 0)) ctx.Fail("downscale", "must be more than 0");
  if (!(reach > 0)) ctx.Fail("reach", "must be more than 0");
  if (!(look.threshold > 0)) ctx.Fail("threshold", "must be more than 0");
  if (!(look.edge > 0)) ctx.Fail("edge", "must be more than 0");
  if (!(look.bevel > 0)) ctx.Fail("bevel", "must be more than 0");
}

}  // namespace Engine
