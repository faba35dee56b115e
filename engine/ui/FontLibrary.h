#pragma once
// TrueType fonts from the packaged resources ("Fonts/DejaVuSans" is Fonts/DejaVuSans.ttf),
// opened once per size and kept for the run. A font the assets root does not hold is taken
// from the fonts the build copied from the system (PIGMORA_FONTS_DIR), so every assets root
// (--assets DIR, a test's scratch copy) has them without carrying them.

#include <filesystem>
#include <optional>
#include <string>

struct _TTF_Font;

namespace Engine::UI::FontLibrary {

// The font at `path` in `pixelSize`; throws AssetError naming the file when it is missing
// or not a font.
_TTF_Font* Get(const std::string& path, int pixelSize);

// The file of the font at `path`, if there is one.
std::optional<std::filesystem::path> Resolve(const std::string& path);

}  // namespace Engine::UI::FontLibrary
