/*
 * Draws a string through two cached stages: LayOut breaks it into lines for the widget's
 * rectangle, and Rasterize renders those lines in white to a texture. Setters only mark stages
 * stale. Paint runs LayOut first, since it can make the texture stale and supplies the pixel size
 * Rasterize needs, then places the texture and colours it. Layout and texture are in canvas-scaled
 * pixels, so Paint divides the scale out again.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

void Text::Invalidate() {
  _layoutDirty = true;
  _rasterStale = true;
  // Gives the font another try after a change; while the flag is set, LayOut keeps returning the
  // empty layout.
  _fontFailed = false;
}

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::SetFontSize(int size) {
  if (size <= 0) throw std::invalid_argument("a font size must be positive");
  if (size == _fontSize) return;
  _fontSize = size;
  Invalidate();
}

void Text::SetFont(std::string path) {
  if (path == _font) return;
  _font = std::move(path);
  Invalidate();
}

void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == _alignment) return;
  _alignment = anchor;
  _rasterStale = true;  // lines are aligned inside the texture
}

void Text::SetWrap(bool wrap) {
  if (wrap == _wrap) return;
  _wrap = wrap;
  Invalidate();
}

void Text::SetBestFit(bool bestFit) {
  if (bestFit == _bestFit) return;
  _bestFit = bestFit;
  Invalidate();
}

void Text::SetMinFontSize(int size) {
  if (size <= 0) throw std::invalid_argument("a minimum font size must be positive");
  if (size == _minFontSize) return;
  _minFontSize = size;
  Invalidate();
}

const TextLayout& Text::LayOut(const WidgetNode& node) {
  // A scale of zero or less falls back to 1 here and in Paint, which divides by it.
  const float scale = node.canvasScale > 0 ? node.canvasScale : 1.f;
  // A rectangle 200 wide at scale 1.5 is laid out in 300 pixels.
  const float width = node.localRect.width * scale, height = node.localRect.height * scale;
  if (!_layoutDirty && scale == _layoutScale && width == _layoutWidth && height == _layoutHeight) return _layout;
  // The flag and the measurements are stored before the attempt, so a failing layout is not
  // repeated at every draw.
  _layoutDirty = false;
  _layoutScale = scale;
  _layoutWidth = width;
  _layoutHeight = height;
  // Even a resized rectangle does not retry a failed font, which keeps the error from being logged
  // again.
  if (_fontFailed) return _layout;
  TextLayout layout;
  try {
    layout = LayOutText({_text, _font, _fontSize, _wrap, _bestFit, _minFontSize, width, height, scale});
  } catch (const std::exception& e) {
    // Drawing goes on without this text; the line says why (once, until the font changes).
    Log::Error("Text '" + Object().Path() + "': " + e.what());
    _fontFailed = true;
    // Emptying the layout and marking the raster stale makes the next Rasterize drop the old
    // texture.
    _layout = {};
    _rasterStale = true;
    return _layout;
  }
  // A new rectangle often leaves the lines as they were: then the texture stays.
  if (layout.pixelSize != _layout.pixelSize || layout.lines.size() != _layout.lines.size() ||
      !std::equal(layout.lines.begin(), layout.lines.end(), _layout.lines.begin(),
                  [](const TextLine& a, const TextLine& b) { return a.text == b.text; }))
    _rasterStale = true;
  _layout = std::move(layout);
  return _layout;
}

void Text::Rasterize() {
  // Cleared before rendering, so a failed render is not tried again each frame; the texture stays
  // null and Paint draws nothing.
  _rasterStale = false;
  _texture.reset();
  if (_fontFailed || _layout.lines.empty()) return;
  ++_rasterizeCount;
  TTF_Font* font = FontLibrary::Get(_font, _layout.pixelSize);  // opened by the layout already
  // Relies on the TextAnchor values running left, centre, right within each row, so that the
  // remainder is the column: 5 gives 2, the right.
  const int column = static_cast<int>(_alignment) % 3;
  // SDL_ttf keeps this alignment on the font object, not in the render call, so it has to be set
  // before rendering.
  TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                              : TTF_WRAPPED_ALIGN_RIGHT);
  _letters = LetterRows::Of(font);
  const SDL_Color white{255, 255, 255, 255};
  // The lines are the layout's: SDL_ttf breaks them at the line breaks given and nowhere else.
  SDL_Surface* surface = _layout.lines.size() > 1
                             ? TTF_RenderUTF8_Blended_Wrapped(font, _layout.Joined().c_str(), white, 0)
                             : TTF_RenderUTF8_Blended(font, _layout.lines.front().text.c_str(), white);
  if (!surface) {
    Log::Error("Text '" + Object().Path() + "' cannot be drawn: " + TTF_GetError());
    return;
  }
  _texture = Texture::FromSurface(surface);
  // The surface is owned here and can go only after the texture has been made from it.
  SDL_FreeSurface(surface);
}

void Text::Paint(RenderContext& ctx, const WidgetNode& node) {
  const Engine::Color color = DrawColor(node.alpha);
  const Engine::Rect& r = node.localRect;
  const float scale = node.canvasScale > 0 ? node.canvasScale : 1.f;
  LayOut(node);
  if (_rasterStale) Rasterize();
  // Tested after the layout and raster steps, so both are current even for a fully transparent
  // text.
  if (!_texture || color.a <= 0) return;
  const float w = static_cast<float>(_texture->Width()) / scale, h = static_cast<float>(_texture->Height()) / scale;
  const Vector2 align = AnchorFraction(_alignment);
  // This is the lower-left corner, with y growing upwards while the alignment fraction counts down
  // from the top. In a rectangle from y = 0 to 100, a text 20 high sits at 80 for fraction 0, 40
  // for 0.5 and 0 for 1. A text larger than the rectangle overhangs it, equally on both sides when
  // centred.
  Vector2 corner{r.x + (r.width - w) * align.x, r.YMax() - h - (r.height - h) * align.y};
  const Affine2& m = node.toScreen;
  if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && std::fabs(m.a - scale) < 1e-4f &&
      std::fabs(m.d - scale) < 1e-4f) {
    // Unscaled and unrotated: put the glyphs on whole pixels so they stay sharp.
    const Vector2 s = m.Apply(corner);
    // Rounding happens on screen, then the point is mapped back because drawing applies the same
    // transform again.
    corner = m.Inverse().Apply({std::round(s.x), std::round(s.y)});
  }
  // Under a mask, a text whose letters it has cut away shows nothing: not the accents over
  // them or the tails under them, which the font's line leaves room for and which may reach in.
  if (node.clipped && !_letters.Meet(m, {corner.x, corner.y, w, h}, _texture->Height(), node.clip)) return;
  ctx.SetTransform(ctx.ScreenSpaceTransform() * m);
  ctx.DrawTexture(_texture.get(), {corner.x, corner.y, w, h}, {0, 0, 1, 1}, color);
}

void Text::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Graphic::Load(f, ctx);
  _text = ctx.String(f, "text", _text);
  const int size = ctx.Int(f, "fontSize", _fontSize);
  if (size <= 0) ctx.Fail("fontSize", "must be positive");
  _fontSize = size;
  _font = ctx.String(f, "font", _font);
  if (!FontLibrary::Resolve(_font)) ctx.Fail("font", "no font '" + _font + "' among the resources");
  _alignment = ReadTextAnchor(ctx, f, "alignment", _alignment);
  _wrap = ctx.Bool(f, "wrap", _wrap);
  _bestFit = ctx.Bool(f, "bestFit", _bestFit);
  // The built-in minimum of 1 would let the text shrink almost without limit, so the template has
  // to name its own.
  if (_bestFit && !f.contains("minFontSize")) ctx.Fail("minFontSize", "a best fit needs its minimum size");
  const int minSize = ctx.Int(f, "minFontSize", _minFontSize);
  // Compared with the font size loaded above, so that must be read first.
  if (minSize <= 0 || minSize > _fontSize) ctx.Fail("minFontSize", "must be positive and at most fontSize");
  _minFontSize = minSize;
  // The fields were written without their setters, so the cached layout and texture are marked
  // stale here.
  Invalidate();
}

}  // namespace Engine::UI
