#pragma once
// The rows of a rasterised text that hold its letters: from the top of the capitals on the
// first line down to the baseline of the last. A font's line reaches higher than its capitals
// (room for the accents over them: Ä, Й) and lower than its baseline (tails and marks below
// it), so a text whose letters a mask has cut away can still have ink in those margins.

#include "engine/render/RenderTypes.h"

typedef struct _TTF_Font TTF_Font;

namespace Engine::UI {

struct LetterRows {
  int top = 0;     // texture rows above the capitals' top
  int bottom = 0;  // texture rows below the last baseline

  // The rows of a text rasterised in `font` (lines of its height, one line skip apart).
  static LetterRows Of(TTF_Font* font);

  // Whether the letters of a texture drawn over `drawn` (local space, `texturePixels` rows
  // high) reach into `clip` (screen space) through `toScreen`.
  bool Meet(const Affine2& toScreen, const Rect& drawn, int texturePixels, const Rect& clip) const;
};

}  // namespace Engine::UI
