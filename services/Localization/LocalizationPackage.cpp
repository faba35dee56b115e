/*
 * Loads term tables on demand, keeps them by language code and answers term lookups from the one
 * in force. TableFor does the reading and checking for both GetLanguageFromCode and
 * SetLanguageAndCode; the latter then switches _current and tells the listeners. GetTranslation
 * only reads _current, so it never loads anything.
 */
#include "services/Localization/LocalizationPackage.h"

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"

namespace Tovik::Pigmora {

LocalizationPackage& LocalizationPackage::Current() {
  static LocalizationPackage package;
  return package;
}

// Answers from _tables when the code was asked for before, including a remembered null, so a
// missing asset is looked for once until Reset. A malformed table throws before anything is
// stored, so the next request reads it again.
const LocalizationPackage::Table* LocalizationPackage::TableFor(const std::string& code) {
  if (const auto it = _tables.find(code); it != _tables.end()) return it->second.get();
  const std::string path = kFolder + code;
  const std::string file = path + ".json";
  std::unique_ptr<Table> table;
  // Codes are letters only: a code never reaches outside the folder.
  const bool plain = !code.empty() && code.find_first_not_of("abcdefghijklmnopqrstuvwxyz_-") == std::string::npos;
  if (const auto json = plain ? Engine::Resources::LoadJson(path) : nullptr) {
    if (!json->is_object()) throw Engine::AssetError(file, "a term table must be a JSON object");
    const auto codeField = json->find("code");
    // Catches a table saved under another language's file name.
    if (codeField == json->end() || !codeField->is_string() || codeField->get<std::string>() != code)
      throw Engine::AssetError(file, "field 'code' must be \"" + code + "\"");
    const auto name = json->find("language");
    if (name == json->end() || !name->is_string() || name->get<std::string>().empty())
      throw Engine::AssetError(file, "field 'language' must be the language's name");
    const auto terms = json->find("terms");
    if (terms == json->end() || !terms->is_object()) throw Engine::AssetError(file, "field 'terms' must be an object");
    table = std::make_unique<Table>();
    table->language = name->get<std::string>();
    for (const auto& [term, text] : terms->items()) {
      if (!text.is_string()) throw Engine::AssetError(file, "term '" + term + "' must be a text");
      table->terms.emplace(term, text.get<std::string>());
    }
  }
  // Taken before the move empties `table`. The map owns the Table through a unique_ptr, so this
  // address holds until Reset.
  const Table* raw = table.get();
  _tables.emplace(code, std::move(table));
  return raw;
}

std::string LocalizationPackage::GetLanguageFromCode(const std::string& code) {
  const Table* table = TableFor(code);
  return table ? table->language : std::string();
}

void LocalizationPackage::SetLanguageAndCode(const std::string& languageName, const std::string& code,
                                             bool rememberLanguage, bool force) {
  // Looked up before any field is touched: when this throws, the language in force stays as it
  // was.
  const Table* table = TableFor(code);
  if (!table)
    throw Engine::AssetError(kFolder + code + ".json", "there is no term table for language code '" + code + "'");
  // Tables are cached, so the same language gives the same pointer.
  const bool changed = table != _current;
  _current = table;
  _languageName = languageName.empty() ? table->language : languageName;
  _code = code;
  if (rememberLanguage) _rememberedCode = code;
  // Comes last, so listeners that call back already find the new table, name and code.
  if (changed || force) _onLocalize.Invoke();
}

const std::string* LocalizationPackage::GetTranslation(std::string_view term) const {
  if (!_current) return nullptr;
  // The map's std::less<> lets a string_view be searched without building a string.
  const auto it = _current->terms.find(term);
  return it != _current->terms.end() ? &it->second : nullptr;
}

// _current points into _tables, so both are cleared together. Subscribers of OnLocalize stay, and
// the event is not raised.
void LocalizationPackage::Reset() {
  _tables.clear();
  _current = nullptr;
  _languageName.clear();
  _code.clear();
  _rememberedCode.clear();
}

}  // namespace Tovik::Pigmora
