/*
 * Keeps the Text on the same object in step with the language in force. Awake, SetTerm and the
 * package's OnLocalize event all lead to Apply, which looks the term up and writes the result.
 */
#include "services/Localization/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "engine/runtime/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "services/Localization/LocalizationPackage.h"

namespace Tovik::Pigmora {

void LocalizedText::SetTerm(std::string value) {
  term = std::move(value);
  Apply();
}

void LocalizedText::Load(const nlohmann::json& fields, Engine::TemplateContext& context) {
  term = context.String(fields, "term", "");
  if (term.empty()) context.Fail("term", "must name a term of the localisation tables");
}

void LocalizedText::Awake() {
  // Covers languages set later; the direct Apply below covers one already in force.
  _onLocalize = LocalizationPackage::Current().OnLocalize().Add([this] { Apply(); });
  Apply();
}

// The handler holds `this`, so it must be gone before the component is.
void LocalizedText::OnDestroy() { _onLocalize.Dispose(); }

void LocalizedText::Apply() {
  const LocalizationPackage& package = LocalizationPackage::Current();
  // Returning here keeps the authored text; once a language is set, OnLocalize brings Apply back.
  if (package.CurrentLanguageCode().empty() || term.empty()) return;
  auto* text = Object().GetComponent<Engine::UI::Text>();
  if (text == nullptr) return;
  if (const std::string* translation = package.GetTranslation(term)) {
    text->SetText(*translation);
    return;
  }
  Engine::Log::Warning("Term '" + term + "' is missing from the " + package.CurrentLanguageCode() + " table (" +
                       Object().Path() + ")");
  text->SetText(term);
}

}  // namespace Tovik::Pigmora
