#pragma once
// TrueType fonts from the packaged resources ("Fonts/DejaVuSans" is Fonts/DejaVuSans.ttf),
// opened once per size and kept for the run.

#include <string>

struct _TTF_Font;

namespace Engine::UI::FontLibrary {

// The font at `path` in `pixelSize`; throws AssetError naming the file when it is missing
// or not a font.
_TTF_Font* Get(const std::string& path, int pixelSize);

}  // namespace Engine::UI::FontLibrary
