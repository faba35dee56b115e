/*
 * Breaks a text into lines and measures them with SDL_ttf at a given pixel size. LayOutText first
 * lays the text out at the size asked for; when a best fit is wanted and that overflows, it
 * repeats the whole layout at smaller sizes, because widths and line breaks change with the size.
 * Each layout splits the text at its line breaks, breaks every paragraph at spaces, and only then
 * derives height and fit from the collected lines.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/FontLibrary.h"

namespace Engine::UI {

namespace {

// A line a little wider or taller than the rectangle by rounding still fits it.
constexpr float kSlack = 0.5f;

// An empty line, or one SDL_ttf fails to measure, counts as 0 pixels wide.
int MeasureWidth(TTF_Font* font, const std::string& line) {
  if (line.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Appends the lines of one paragraph (a text without line breaks), broken at spaces so that
// each is as wide as `maxWidth` at most where its words allow.
void BreakParagraph(TTF_Font* font, std::string_view paragraph, bool wrap, float maxWidth,
                    std::vector<TextLine>& lines) {
  if (!wrap) {
    std::string line(paragraph);
    const int width = MeasureWidth(font, line);
    lines.push_back({std::move(line), width});
    return;
  }
  std::string current;
  int currentWidth = 0;
  bool started = false;
  std::size_t pos = 0;
  // The `<=` allows a last pass at the very end, so an empty paragraph still yields one empty line
  // and a trailing space survives as an empty last word.
  while (pos <= paragraph.size()) {
    const std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
    const std::string_view word = paragraph.substr(pos, space - pos);
    // A flag rather than a test for an empty `current`: with " a" the first word is empty, and the
    // leading space must still be put back before "a".
    if (!started) {
      current.assign(word);
      currentWidth = MeasureWidth(font, current);
      started = true;
    } else {
      std::string candidate = current;
      candidate += ' ';
      candidate += word;
      // The candidate is measured whole, since kerning can make it differ from the sum of its
      // words.
      const int width = MeasureWidth(font, candidate);
      if (static_cast<float>(width) <= maxWidth + kSlack) {
        current = std::move(candidate);
        currentWidth = width;
      } else {
        // The space at the break goes into neither line. The word that opens the next line is not
        // checked against the width, so a long one stays whole.
        lines.push_back({std::move(current), currentWidth});
        current.assign(word);
        currentWidth = MeasureWidth(font, current);
      }
    }
    pos = space + 1;
  }
  lines.push_back({std::move(current), currentWidth});
}

TextLayout LayOutAt(const TextLayoutRequest& request, int fontSize) {
  TextLayout layout;
  layout.fontSize = fontSize;
  // Rounded to the nearest whole pixel and kept at 1 or more: size 15 at scale 1.5 is 22.5 and
  // becomes 23.
  layout.pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * request.scale)));
  layout.boxWidth = request.boxWidth;
  layout.boxHeight = request.boxHeight;
  // An empty text has no lines, height 0 and fits, and its font is never opened.
  if (request.text.empty()) return layout;
  TTF_Font* font = FontLibrary::Get(std::string(request.font), layout.pixelSize);
  std::size_t pos = 0;
  while (pos <= request.text.size()) {
    const std::size_t end = std::min(request.text.find('\n', pos), request.text.size());
    BreakParagraph(font, request.text.substr(pos, end - pos), request.wrap, request.boxWidth, layout.lines);
    pos = end + 1;
  }
  const int lineCount = static_cast<int>(layout.lines.size());
  // The last line adds its full height, the others the line skip: 3 lines with skip 20 and height
  // 18 take 2 * 20 + 18 = 58.
  layout.height = (lineCount - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
  layout.fits = static_cast<float>(layout.Width()) <= request.boxWidth + kSlack &&
                static_cast<float>(layout.height) <= request.boxHeight + kSlack;
  layout.brokeWord = BreaksInsideWord(request.text, layout.lines);
  return layout;
}

}  // namespace

int TextLayout::Width() const {
  int widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest;
}

std::string TextLayout::Joined() const {
  std::string joined;
  for (const TextLine& line : lines) {
    // Compares addresses, not contents, so an empty first line still gets its line break.
    if (&line != &lines.front()) joined += '\n';
    joined += line.text;
  }
  return joined;
}

TextLayout LayOutText(const TextLayoutRequest& request) {
  TextLayout layout = LayOutAt(request, request.fontSize);
  if (!request.bestFit || layout.fits || request.minFontSize >= request.fontSize) return layout;
  // The largest size that fits, by bisection between the floor and the size asked for; at
  // the floor the text stays even when it does not fit there either.
  int low = std::max(1, request.minFontSize), high = request.fontSize - 1;
  // The floor is tried first, so `best` holds a fitting layout throughout the loop. The search
  // relies on smaller sizes fitting whenever a larger one does.
  TextLayout best = LayOutAt(request, low);
  if (!best.fits) return best;
  while (low < high) {
    // Rounds up so that `low = mid` always makes progress: with low 10 and high 11, mid is 11;
    // rounding down would give 10 again and never end.
    const int mid = (low + high + 1) / 2;
    TextLayout trial = LayOutAt(request, mid);
    if (trial.fits) {
      low = mid;
      best = std::move(trial);
    } else {
      high = mid - 1;
    }
  }
  return best;
}

// Replays the lines over the text, with one space or line break skipped between them. "ab cd" as
// "ab", "cd" passes; as "a", "b cd" it stops at the "b" after the first line.
bool BreaksInsideWord(std::string_view text, const std::vector<TextLine>& lines) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i].text;
    if (text.substr(pos, line.size()) != line) return true;
    pos += line.size();
    if (i + 1 == lines.size()) break;
    if (pos >= text.size() || (text[pos] != ' ' && text[pos] != '\n')) return true;
    ++pos;
  }
  // Text left over after the last line counts as a break inside a word too.
  return pos != text.size();
}

}  // namespace Engine::UI
