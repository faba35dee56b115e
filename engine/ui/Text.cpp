#include "engine/ui/Text.h"

#include <SDL_ttf.h>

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

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _dirty = true;
}

void Text::SetFontSize(int size) {
  if (size <= 0) throw std::invalid_argument("a font size must be positive");
  if (size == _fontSize) return;
  _fontSize = size;
  _dirty = true;
}

void Text::SetFont(std::string path) {
  if (path == _font) return;
  _font = std::move(path);
  _dirty = true;
}

void Text::SetAlignment(TextAnchor anchor) {
  if (anchor == _alignment) return;
  _alignment = anchor;
  _dirty = true;  // wrapped lines are aligned inside the texture
}

void Text::SetWrap(bool wrap) {
  if (wrap == _wrap) return;
  _wrap = wrap;
  _dirty = true;
}

void Text::Rasterize(float scale, int wrapPixels) {
  _dirty = false;
  _rasterScale = scale;
  _rasterWrap = wrapPixels;
  _texture.reset();
  if (_text.empty()) return;
  ++_rasterizeCount;
  const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_fontSize) * scale)));
  TTF_Font* font = nullptr;
  try {
    font = FontLibrary::Get(_font, pixelSize);
  } catch (const std::exception& e) {
    // Drawing goes on without this text; the line says why (once: it is not dirty now).
    Log::Error("Text '" + Object().Path() + "': " + e.what());
    return;
  }
  const int column = static_cast<int>(_alignment) % 3;
  TTF_SetFontWrappedAlign(font, column == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                : column == 1 ? TTF_WRAPPED_ALIGN_CENTER
                                              : TTF_WRAPPED_ALIGN_RIGHT);
  _letters = LetterRows::Of(font);
  const SDL_Color white{255, 255, 255, 255};
  const bool multiline = wrapPixels > 0 || _text.find('\n') != std::string::npos;
  SDL_Surface* surface = multiline ? TTF_RenderUTF8_Blended_Wrapped(font, _text.c_str(), white, std::max(0, wrapPixels))
                                   : TTF_RenderUTF8_Blended(font, _text.c_str(), white);
  if (!surface) {
    Log::Error("Text '" + Object().Path() + "' cannot be drawn: " + TTF_GetError());
    return;
  }
  _texture = Texture::FromSurface(surface);
  SDL_FreeSurface(surface);
}

void Text::Paint(RenderContext& ctx, const WidgetNode& node) {
  const Engine::Color color = DrawColor(node.alpha);
  const Engine::Rect& r = node.localRect;
  const float scale = node.canvasScale > 0 ? node.canvasScale : 1.f;
  const int wrap = _wrap ? std::max(1, static_cast<int>(std::floor(r.width * scale))) : 0;
  if (_dirty || scale != _rasterScale || wrap != _rasterWrap) Rasterize(scale, wrap);
  if (!_texture || color.a <= 0) return;
  const float w = static_cast<float>(_texture->Width()) / scale, h = static_cast<float>(_texture->Height()) / scale;
  const Vector2 align = AnchorFraction(_alignment);
  Vector2 corner{r.x + (r.width - w) * align.x, r.YMax() - h - (r.height - h) * align.y};
  const Affine2& m = node.toScreen;
  if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && std::fabs(m.a - scale) < 1e-4f &&
      std::fabs(m.d - scale) < 1e-4f) {
    // Unscaled and unrotated: put the glyphs on whole pixels so they stay sharp.
    const Vector2 s = m.Apply(corner);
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
  _dirty = true;
}

}  // namespace Engine::UI
