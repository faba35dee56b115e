#pragma once
// Makes the Text beside it show a term of the localisation package, and show it again in the
// new language whenever the language changes. Screen templates attach it next to a Text:
//
//   { "type": "Text", "fontSize": 64 }, { "type": "LocalizedText", "term": "Menu/Play" }
//
// A term missing from the table shows the term itself (and says so in the log), so a gap in
// a table is visible on screen. Before any language is in force the text stays as authored.

#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Text;
}

namespace Tovik::Pigmora {

class LocalizedText : public Engine::Component {
 public:
  const std::string& Term() const { return term; }
  void SetTerm(std::string value);

  void Load(const nlohmann::json& fields, Engine::TemplateContext& context) override;
  void Awake() override;
  void OnDestroy() override;

  // Shows the term in the language in force.
  void Apply();

  std::string term;

 private:
  Engine::Subscription _onLocalize;
};

}  // namespace Tovik::Pigmora
