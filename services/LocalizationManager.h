#pragma once
// The interface language and its translated terms.

#include <string>

#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class LocalizationManager : public IService, public ILocalizationManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::LocalizationManager"; }

  Engine::Event<Enumerators::Language>& LanguageWasChangedEvent() override;
  const std::map<Engine::SystemLanguage, Enumerators::Language>& SupportedLanguages() const override;
  Enumerators::Language CurrentLanguage() const override;
  void ApplyLocalization() override;
  void SetLanguage(Enumerators::Language language, bool forceUpdate) override;
  std::string GetUITranslation(const std::string& key) override;

 private:
  Engine::Event<Enumerators::Language> _languageWasChangedEvent;
  std::map<Engine::SystemLanguage, Enumerators::Language> _languages;
};

}  // namespace Tovik::Pigmora
