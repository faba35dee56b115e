#include "engine/ui/LetterRows.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/ui/WidgetWalk.h"

namespace Engine::UI {

LetterRows LetterRows::Of(TTF_Font* font) {
  LetterRows rows;
  if (!font) return rows;
  int minX = 0, maxX = 0, minY = 0, capTop = 0, advance = 0;
  // The capitals' top: the height of 'H' above the baseline (the whole line without it).
  if (TTF_GlyphMetrics32(font, 'H', &minX, &maxX, &minY, &capTop, &advance) != 0) capTop = TTF_FontAscent(font);
  rows.top = std::max(0, TTF_FontAscent(font) - capTop);
  rows.bottom = std::max(0, -TTF_FontDescent(font));
  return rows;
}

bool LetterRows::Meet(const Affine2& toScreen, const Rect& drawn, int texturePixels, const Rect& clip) const {
  if (texturePixels <= 0) return false;
  // Local space runs upwards: the texture's last row lies at drawn.y, its first at the top.
  const float perRow = drawn.height / static_cast<float>(texturePixels);
  const float y0 = drawn.y + static_cast<float>(bottom) * perRow;
  const float y1 = drawn.YMax() - static_cast<float>(top) * perRow;
  if (y1 <= y0) return false;
  WidgetNode letters;
  letters.toScreen = toScreen;
  letters.localRect = {drawn.x, y0, drawn.width, y1 - y0};
  const Rect meet = IntersectRects(letters.ScreenBounds(), clip);
  return meet.width > 0 && meet.height > 0;
}

}  // namespace Engine::UI
