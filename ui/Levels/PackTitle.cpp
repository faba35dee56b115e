/*
 * Writes a pack's title to a text and, if it is localized, sets its translation term.
 */
#include "ui/Levels/PackTitle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/Localization/LocalizedText.h"

namespace Tovik::Pigmora::PackTitle {

std::string Term(const std::string& packTitle) { return "Packs/" + packTitle; }

void Show(Engine::UI::Text& text, const std::string& packTitle) {
  text.SetText(packTitle);
  // Without a LocalizedText the raw title set above stays.
  if (auto* localized = text.Object().GetComponent<LocalizedText>()) localized->SetTerm(Term(packTitle));
}

}  // namespace Tovik::Pigmora::PackTitle
