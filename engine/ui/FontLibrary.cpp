#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/scene/Resources.h"

namespace Engine::UI::FontLibrary {

namespace {
std::map<std::pair<std::string, int>, TTF_Font*>& Fonts() {
  // Kept open for the run: texts share them, and closing at exit could follow TTF_Quit.
  static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
  return fonts;
}
}  // namespace

TTF_Font* Get(const std::string& path, int pixelSize) {
  auto key = std::make_pair(path, pixelSize);
  auto& fonts = Fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  const auto file = Resources::Resolve(path, {".ttf", ".otf"});
  if (!file) throw AssetError(path + ".ttf", "no such font among the resources");
  TTF_Font* font = TTF_OpenFont(file->string().c_str(), pixelSize);
  if (!font) throw AssetError(file->string(), std::string("is not a font SDL_ttf can read: ") + TTF_GetError());
  fonts.emplace(std::move(key), font);
  return font;
}

}  // namespace Engine::UI::FontLibrary
