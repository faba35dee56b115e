/*
 * Hands out SDL_ttf fonts from a cache keyed by path and pixel size. Get starts SDL_ttf when first
 * needed, finds the file through Resolve, opens it and stores it. The cache owns the fonts, so
 * callers must not close them.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/Resources.h"

namespace Engine::UI::FontLibrary {

namespace {
// Kept open for the run, as texts share them; closed at exit before SDL_ttf itself, which only
// this library starts, so nothing stays allocated.
struct OpenFonts {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  ~OpenFonts() {
    for (auto& [key, font] : fonts) TTF_CloseFont(font);
    if (TTF_WasInit()) TTF_Quit();
  }
};

std::map<std::pair<std::string, int>, TTF_Font*>& Fonts() {
  static OpenFonts open;
  return open.fonts;
}
}  // namespace

TTF_Font* Get(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  auto& fonts = Fonts();
  // The key is the path as requested, so a hit needs no file lookup.
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0)
    throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  const auto file = Resolve(path);
  if (!file) throw AssetError(path + ".ttf", "no such font among the resources");
  TTF_Font* font = TTF_OpenFont(file->string().c_str(), pixelSize);
  if (!font) throw AssetError(file->string(), std::string("is not a font SDL_ttf can read: ") + TTF_GetError());
  // Reached after a successful open, so a failed font is not remembered and the next call tries
  // again.
  fonts.emplace(std::move(key), font);
  return font;
}

std::optional<std::filesystem::path> Resolve(const std::string& path) {
  static const std::vector<std::string> kExtensions = {".ttf", ".otf"};
  // Packaged fonts come first and therefore override a build font of the same path.
  if (auto packaged = Resources::Resolve(path, kExtensions)) return packaged;
  return Resources::ResolveUnder(PIGMORA_FONTS_DIR, path, kExtensions);
}

}  // namespace Engine::UI::FontLibrary
