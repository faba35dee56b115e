#include "services/LocalizationManager.h"

namespace Tovik::Pigmora {

void LocalizationManager::Init() {}
void LocalizationManager::AfterInit() {}
void LocalizationManager::Dispose() {}

Engine::Event<Enumerators::Language>& LocalizationManager::LanguageWasChangedEvent() {
  return _languageWasChangedEvent;
}
const std::map<Engine::SystemLanguage, Enumerators::Language>& LocalizationManager::SupportedLanguages() const {
  return _languages;
}
Enumerators::Language LocalizationManager::CurrentLanguage() const { return {}; }
void LocalizationManager::ApplyLocalization() {}
void LocalizationManager::SetLanguage(Enumerators::Language /*language*/, bool /*forceUpdate*/) {}
std::string LocalizationManager::GetUITranslation(const std::string& /*key*/) { return {}; }

}  // namespace Tovik::Pigmora
