/*
 * Draws a sprite, or a plain coloured rectangle when there is no sprite or texture. Paint works
 * out the colour and the rectangle, sets the transform and then picks filled, sliced or simple
 * drawing. PaintFilled takes an outline from FillGeometry and turns it into a triangle fan with
 * matching texture coordinates. DrawRect comes first in all cases, so preserving the aspect also
 * shapes sliced and filled images.
 */
#include "engine/ui/Image.h"

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

namespace {
// Canvas units per sprite pixel for slicing: a sprite of 100 pixels per unit keeps its
// borders at one canvas unit per pixel.
constexpr float kReferencePixelsPerUnit = 100.f;
}  // namespace

Engine::Rect Image::DrawRect(const Engine::Rect& r) const {
  // Any missing or empty size returns the rectangle unchanged, as the ratios below would divide by
  // zero.
  if (!_preserveAspect || !_sprite || _sprite->rect.width <= 0 || _sprite->rect.height <= 0 || r.width <= 0 ||
      r.height <= 0)
    return r;
  const float spriteAspect = _sprite->rect.width / _sprite->rect.height;
  // Local space has its origin at the pivot, so -x / width recovers the pivot fraction: x = -50
  // with a width of 200 gives 0.25.
  const float rectAspect = r.width / r.height;
  // Shrink one side, keeping the point under the pivot where it is.
  const Vector2 pivot{r.width > 0 ? -r.x / r.width : 0.5f, r.height > 0 ? -r.y / r.height : 0.5f};
  Engine::Rect out = r;
  // A 200 x 100 sprite in a 100 x 100 rectangle has aspect 2 against 1, so the height drops to 50;
  // with a central pivot, y moves from -50 to -25.
  if (spriteAspect > rectAspect) {
    out.height = r.width / spriteAspect;
    out.y += (r.height - out.height) * pivot.y;
  } else {
    out.width = r.height * spriteAspect;
    out.x += (r.width - out.width) * pivot.x;
  }
  return out;
}

void Image::Paint(RenderContext& ctx, const WidgetNode& node) {
  const Engine::Color color = DrawColor(node.alpha);
  if (color.a <= 0) return;
  const Engine::Rect r = DrawRect(node.localRect);
  // PaintFilled divides by these sides, so an empty rectangle must stop here.
  if (r.width <= 0 || r.height <= 0) return;
  ctx.SetTransform(ctx.ScreenSpaceTransform() * node.toScreen);
  const Sprite* sprite = _sprite && _sprite->texture ? _sprite.get() : nullptr;
  // A completely filled image needs no polygon and falls through to the plain sprite or rectangle.
  if (_type == Type::Filled && _fillAmount < 1) {
    PaintFilled(ctx, r, color);
  } else if (_type == Type::Sliced && sprite) {
    // A sprite with 200 pixels per unit gets a scale of 0.5, which halves its borders on the
    // canvas.
    ctx.DrawSpriteSliced(*sprite, r, color, kReferencePixelsPerUnit / sprite->pixelsPerUnit);
  } else if (sprite) {
    ctx.DrawSprite(*sprite, r, color);
  } else {
    ctx.FillRect(r, color);
  }
}

void Image::PaintFilled(RenderContext& ctx, const Engine::Rect& r, const Engine::Color& color) {
  FillPolygon poly;
  switch (_fillMethod) {
    case FillMethod::Horizontal:
      // Any origin other than Right fills from the left, including Top and Bottom; the vertical
      // case likewise treats all but Top as the bottom.
      poly = StripFill(r, _fillAmount, false, _fillOrigin == FillOrigin::Right);
      break;
    case FillMethod::Vertical:
      poly = StripFill(r, _fillAmount, true, _fillOrigin == FillOrigin::Top);
      break;
    case FillMethod::Radial360: {
      const FillSweepStart start = _fillOrigin == FillOrigin::Left    ? FillSweepStart::Left
                                   : _fillOrigin == FillOrigin::Right ? FillSweepStart::Right
                                   : _fillOrigin == FillOrigin::Top   ? FillSweepStart::Top
                                                                      : FillSweepStart::Bottom;
      poly = RadialFill(r, _fillAmount, start, _fillClockwise);
      break;
    }
  }
  // A fill amount of zero gives an empty polygon, and there is nothing to draw.
  if (poly.count < 3) return;
  const Sprite* sprite = _sprite && _sprite->texture ? _sprite.get() : nullptr;
  const float u0 = sprite ? sprite->U0() : 0, u1 = sprite ? sprite->U1() : 1;
  const float v0 = sprite ? sprite->V0() : 0, v1 = sprite ? sprite->V1() : 1;
  Vertex vertices[FillPolygon::kMaxPoints];
  // A fan of n points has n - 2 triangles of three indices each, so this holds the largest
  // polygon.
  int indices[(FillPolygon::kMaxPoints - 2) * 3];
  for (int i = 0; i < poly.count; ++i) {
    const Vector2 p = poly.points[i];
    // Fractions are of the whole rectangle, not of the polygon, so a partial fill uncovers the
    // sprite instead of squeezing it.
    const float s = (p.x - r.x) / r.width, t = (p.y - r.y) / r.height;  // 0..1, y up
    // Texture v runs against y: the bottom edge, t = 0, takes v1 and the top edge takes v0.
    vertices[i] = {p, color, {u0 + (u1 - u0) * s, v1 + (v0 - v1) * t}};
  }
  int n = 0;
  // Four points give triangles 0-1-2 and 0-2-3. In a radial fill point 0 is the centre, so the fan
  // stays right for sweeps beyond half a turn.
  for (int i = 1; i + 1 < poly.count; ++i) {
    indices[n++] = 0;
    indices[n++] = i;
    indices[n++] = i + 1;
  }
  ctx.DrawTriangles(sprite ? sprite->texture.get() : nullptr, vertices, poly.count, indices, n);
}

void Image::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Graphic::Load(f, ctx);
  const std::string spritePath = ctx.String(f, "sprite", "");
  // An absent or empty path leaves the current sprite in place.
  if (!spritePath.empty()) {
    _sprite = Resources::Load<Sprite>(spritePath);
    if (!_sprite) ctx.Fail("sprite", "no sprite '" + spritePath + "' among the resources");
  }
  _type = Fields::ReadEnum(ctx, f, "imageType", _type,
                           {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
  _fillMethod = Fields::ReadEnum(ctx, f, "fillMethod", _fillMethod,
                                 {{"Horizontal", FillMethod::Horizontal},
                                  {"Vertical", FillMethod::Vertical},
                                  {"Radial360", FillMethod::Radial360}});
  _fillOrigin = Fields::ReadEnum(ctx, f, "fillOrigin", _fillOrigin,
                                 {{"Left", FillOrigin::Left},
                                  {"Right", FillOrigin::Right},
                                  {"Bottom", FillOrigin::Bottom},
                                  {"Top", FillOrigin::Top}});
  _fillClockwise = ctx.Bool(f, "fillClockwise", _fillClockwise);
  const float amount = ctx.Float(f, "fillAmount", _fillAmount);
  // Out-of-range amounts are reported here, whereas the geometry functions would quietly clamp
  // them.
  if (amount < 0 || amount > 1) ctx.Fail("fillAmount", "must be between 0 and 1");
  _fillAmount = amount;
  _preserveAspect = ctx.Bool(f, "preserveAspect", _preserveAspect);
}

}  // namespace Engine::UI
