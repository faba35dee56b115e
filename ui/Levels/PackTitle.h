#pragma once
// A pack's title on screen. The pack list names each pack ("FIRST"); the text shows that name
// and, when it carries a LocalizedText, the name's term "Packs/<name>" in the language in
// force, again whenever the language changes.

#include <string>

namespace Engine::UI {
class Text;
}

namespace Tovik::Pigmora::PackTitle {

std::string Term(const std::string& packTitle);
void Show(Engine::UI::Text& text, const std::string& packTitle);

}  // namespace Tovik::Pigmora::PackTitle
