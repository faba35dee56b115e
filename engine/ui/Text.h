#pragma once
// A text in a TrueType font (DejaVu Sans by default, Latin and Cyrillic), aligned in the
// widget's rectangle, on one line or wrapped to its width at spaces (a word is never broken).
// With best fit on, the text shrinks from its font size down to a minimum size until it fits
// the rectangle. The layout (TextLayout.h) is worked out from the font's metrics when the text,
// its font or sizes, or the rectangle or the canvas scale change, and is kept otherwise; the
// glyphs are rasterised white into a texture only when the layout's lines or size change, and
// are drawn in the widget's colour, so fades and colour tweens never rasterise again.

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LetterRows.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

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
  // Shrink the text until it fits the rectangle, down to MinFontSize at the least.
  bool BestFit() const { return _bestFit; }
  void SetBestFit(bool bestFit);
  int MinFontSize() const { return _minFontSize; }
  void SetMinFontSize(int size);

  // The layout in the rectangle `node` gives the widget (worked out again only when something
  // it depends on changed since the last call or draw).
  const TextLayout& LayOut(const WidgetNode& node);
  // The layout of the last draw or LayOut call.
  const TextLayout& Layout() const { return _layout; }

  // How many times the glyphs were rasterised (tests; a steady screen keeps it still).
  int RasterizeCount() const { return _rasterizeCount; }
  // The rasterised texture (white glyphs), made at the last draw; null when the text is empty.
  const std::shared_ptr<Texture>& RasterTexture() const { return _texture; }

  void Paint(RenderContext& ctx, const WidgetNode& node) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  void Invalidate();
  void Rasterize();

  std::string _text;
  int _fontSize = 40;
  std::string _font = kDefaultFont;
  TextAnchor _alignment = TextAnchor::MiddleCenter;
  bool _wrap = true;
  bool _bestFit = false;
  int _minFontSize = 1;

  TextLayout _layout;
  bool _layoutDirty = true;
  float _layoutScale = 0, _layoutWidth = -1, _layoutHeight = -1;
  bool _fontFailed = false;  // the font could not be opened: said once, drawn as nothing

  std::shared_ptr<Texture> _texture;
  LetterRows _letters;  // of the texture
  bool _rasterStale = true;
  int _rasterizeCount = 0;
};

}  // namespace Engine::UI
