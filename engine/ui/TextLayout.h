#pragma once
// Where a text's lines fall in its rectangle, worked out from the font's metrics alone (no
// glyph is drawn): the size chosen, the lines with their widths, the height of them all, and
// whether they fit the rectangle. Lines break only at spaces and at the text's own line
// breaks; a word longer than the line stays whole (and the text then does not fit, unless a
// best fit shrinks it until it does).

#include <string>
#include <string_view>
#include <vector>

namespace Engine::UI {

struct TextLine {
  std::string text;
  int width = 0;  // pixels
};

struct TextLayout {
  int fontSize = 0;   // canvas units: the size asked for, or the one a best fit chose
  int pixelSize = 0;  // the size the glyphs are drawn in, in screen pixels
  std::vector<TextLine> lines;
  int height = 0;                     // pixels, every line from the first's top to the last's bottom
  float boxWidth = 0, boxHeight = 0;  // the rectangle, in pixels
  bool fits = true;                   // every line as wide as the rectangle at most, all as high
  bool brokeWord = false;             // a line ends inside a word

  int Width() const;  // the widest line
  // The lines as one text, joined at line breaks.
  std::string Joined() const;
};

// What a text asks of its layout.
struct TextLayoutRequest {
  std::string_view text;
  std::string_view font;  // a font resource path ("Fonts/DejaVuSans-Bold")
  int fontSize = 40;      // canvas units
  bool wrap = true;       // lines break to the rectangle's width
  bool bestFit = false;   // shrink from fontSize down to minFontSize until the text fits
  int minFontSize = 0;
  float boxWidth = 0, boxHeight = 0;  // pixels
  float scale = 1;                    // pixels per canvas unit
};

// The layout of `request`; throws AssetError when its font cannot be opened.
TextLayout LayOutText(const TextLayoutRequest& request);

// Whether breaking `text` into `lines` ended a line inside a word (anywhere but at a space or
// at one of the text's own line breaks, which the lines leave out).
bool BreaksInsideWord(std::string_view text, const std::vector<TextLine>& lines);

}  // namespace Engine::UI
