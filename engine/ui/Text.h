#pragma once
// A text in a TrueType font (DejaVu Sans by default, Latin and Cyrillic), aligned in the
// widget's rectangle, on one line or wrapped to its width. The glyphs are rasterised white
// into a texture once and drawn in the widget's colour, so fades and colour tweens never
// rasterise again; only a change of text, font, size or wrap width (or of the canvas scale)
// does, at the next draw.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LetterRows.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class Texture;
}

namespace Engine::UI {

class Text : public Graphic {
 public:
  static constexpr const char* kDefaultFont = "Fonts/DejaVuSans";

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  // A font resource path ("Fonts/DejaVuSans-Bold").
  const std::string& Font() const { return _font; }
  void SetFont(std::string path);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor anchor);
  // Wrap long lines to the rectangle's width (otherwise a line runs past it).
  bool Wrap() const { return _wrap; }
  void SetWrap(bool wrap);

  // How many times the glyphs were rasterised (tests; a steady screen keeps it still).
  int RasterizeCount() const { return _rasterizeCount; }
  // The rasterised texture (white glyphs), made at the last draw; null when the text is empty.
  const std::shared_ptr<Texture>& RasterTexture() const { return _texture; }

  void Paint(RenderContext& ctx, const WidgetNode& node) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  void Rasterize(float scale, int wrapPixels);

  std::string _text;
  int _fontSize = 40;
  std::string _font = kDefaultFont;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _wrap = true;

  std::shared_ptr<Texture> _texture;
  LetterRows _letters;  // of the texture
  bool _dirty = true;
  float _rasterScale = 0;
  int _rasterWrap = -1;
  int _rasterizeCount = 0;
};

}  // namespace Engine::UI
