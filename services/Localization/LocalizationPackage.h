#pragma once
// Our localisation package: one term table per language under "Localization/<code>"
// (assets/Localization/de.json, en.json, uk.json), and the language in force.
//
//   { "code": "de", "language": "Deutsch", "terms": { "Menu/Play": "SPIELEN", ... } }
//
// A table is read when its language is first asked for; a malformed table throws
// Engine::AssetError naming the file and the problem. Lookups by term happen when the language
// changes or a text is bound, never per frame.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Event.h"

namespace Tovik::Pigmora {

class LocalizationPackage {
 public:
  static constexpr const char* kFolder = "Localization/";

  static LocalizationPackage& Current();

  // The language name of the table for `code` ("Deutsch" for "de"); empty when there is none.
  std::string GetLanguageFromCode(const std::string& code);
  // Puts the language of `code` in force. `rememberLanguage` marks it as the player's choice;
  // `force` raises OnLocalize even when the language is already in force. Throws
  // Engine::AssetError when there is no table for `code`.
  void SetLanguageAndCode(const std::string& languageName, const std::string& code, bool rememberLanguage = true,
                          bool force = false);

  const std::string& CurrentLanguage() const { return _languageName; }
  const std::string& CurrentLanguageCode() const { return _code; }
  // The code last set with rememberLanguage; empty when none was.
  const std::string& RememberedLanguageCode() const { return _rememberedCode; }

  // The term's text in the language in force; null when the term or the language is missing.
  const std::string* GetTranslation(std::string_view term) const;

  // Raised after the language in force changed (and on a forced set).
  Engine::Event<>& OnLocalize() { return _onLocalize; }

  // Forgets the tables and the language (tests, a new assets root).
  void Reset();

 private:
  struct Table {
    std::string language;
    std::map<std::string, std::string, std::less<>> terms;
  };
  // Null when the asset does not exist.
  const Table* TableFor(const std::string& code);

  std::map<std::string, std::unique_ptr<Table>> _tables;  // by code; null entries: no such asset
  const Table* _current = nullptr;
  std::string _languageName;
  std::string _code;
  std::string _rememberedCode;
  Engine::Event<> _onLocalize;
};

}  // namespace Tovik::Pigmora
