/*
 * Translates language codes to SystemLanguage and values to English names by searching one table.
 * A new language needs both an enum value and a row here; without the row it reads as unknown in
 * both directions.
 */
#include "engine/platform/SystemLanguage.h"

#include <cctype>
#include <cstring>

namespace Engine {

namespace {
struct Entry {
  const char* code;
  SystemLanguage language;
  const char* name;
};
constexpr Entry kLanguages[] = {
    {"en", SystemLanguage::English, "English"},      {"de", SystemLanguage::German, "German"},
    {"uk", SystemLanguage::Ukrainian, "Ukrainian"},  {"ru", SystemLanguage::Russian, "Russian"},
    {"fr", SystemLanguage::French, "French"},        {"es", SystemLanguage::Spanish, "Spanish"},
    {"it", SystemLanguage::Italian, "Italian"},      {"pl", SystemLanguage::Polish, "Polish"},
    {"pt", SystemLanguage::Portuguese, "Portuguese"}};
}  // namespace

const char* ToString(SystemLanguage language) {
  for (const auto& e : kLanguages)
    if (e.language == language) return e.name;
  return "Unknown";
}

SystemLanguage SystemLanguageFromCode(const char* code) {
  if (code == nullptr || std::strlen(code) < 2) return SystemLanguage::Unknown;
  // With at least two characters, index 2 is at worst the terminator. "de", "de_DE" and "de-AT"
  // pass; "deu" is Unknown.
  if (code[2] != '\0' && code[2] != '_' && code[2] != '-' && code[2] != '.') return SystemLanguage::Unknown;
  // Lower-casing lets "DE" match. The unsigned char cast matters because tolower is undefined for
  // negative values.
  const char lang[3] = {static_cast<char>(std::tolower(static_cast<unsigned char>(code[0]))),
                        static_cast<char>(std::tolower(static_cast<unsigned char>(code[1]))), '\0'};
  for (const auto& e : kLanguages)
    if (std::strcmp(e.code, lang) == 0) return e.language;
  return SystemLanguage::Unknown;
}

}  // namespace Engine
