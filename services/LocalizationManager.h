#pragma once
// Decides the game's language once the saved record is loaded, puts the localisation package
// in that language, remembers the choice in the record and tells listeners.
//
// The start language: the saved choice, else the device's language when it is supported
// (English or German), else German.

#include <map>
#include <string>

#include "core/Contracts/ILocalizationManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class IDataManager;

class LocalizationManager : public IService, public ILocalizationManager {
 public:
  void Init() override;
  void AfterInit() override {}
  void Dispose() override {}
  std::string ToString() const override { return "Tovik::Pigmora::LocalizationManager"; }

  Engine::Event<Enumerators::Language>& LanguageWasChangedEvent() override { return _languageWasChangedEvent; }
  const std::map<Engine::SystemLanguage, Enumerators::Language>& SupportedLanguages() const override {
    return _languages;
  }
  Enumerators::Language CurrentLanguage() const override { return _currentLanguage; }
  void ApplyLocalization() override;
  void SetLanguage(Enumerators::Language language, bool forceUpdate = false) override;
  // The term's text in the current language; empty when the term is missing.
  std::string GetUITranslation(const std::string& key) override;

 private:
  Engine::Event<Enumerators::Language> _languageWasChangedEvent;
  IDataManager* _dataManager = nullptr;
  Enumerators::Language _defaultLanguage = Enumerators::Language::DE;
  Enumerators::Language _currentLanguage = Enumerators::Language::NONE;
  std::map<Engine::SystemLanguage, Enumerators::Language> _languages;
};

}  // namespace Tovik::Pigmora
