#pragma once
// The device's system language, as the platform reports it.

namespace Engine {

enum class SystemLanguage : int {
  Unknown = 0,
  English,
  German,
  Ukrainian,
  Russian,
  French,
  Spanish,
  Italian,
  Polish,
  Portuguese
};

const char* ToString(SystemLanguage language);
// From an ISO 639-1 code ("en", "de", "uk", "fr", ...) or a locale ("de_DE"); Unknown otherwise.
SystemLanguage SystemLanguageFromCode(const char* code);

}  // namespace Engine
