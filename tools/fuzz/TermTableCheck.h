#pragma once
// What reading any text as a term table must guarantee, for the term-table fuzzer and the test
// that replays its seed corpus: the table is read (its language named, its language put in
// force, its terms found) or refused with an Engine::AssetError naming the table's file; no
// other error, no crash.

#include <string>
#include <string_view>

#include "engine/scene/Resources.h"
#include "services/Localization/LocalizationPackage.h"
#include "tools/fuzz/ScratchAssets.h"

namespace Fuzz {

inline std::string CheckTermTable(std::string_view text) {
  const std::string file = std::string(Tovik::Pigmora::LocalizationPackage::kFolder) + "xx.json";
  const ScratchAssets assets(file, text);
  auto& package = Tovik::Pigmora::LocalizationPackage::Current();
  package.Reset();
  std::string failure;
  try {
    const std::string language = package.GetLanguageFromCode("xx");
    if (language.empty()) {
      failure = "a table was read without its language's name";
    } else {
      package.SetLanguageAndCode("", "xx");
      if (package.CurrentLanguage() != language || package.CurrentLanguageCode() != "xx")
        failure = "the language is not in force";
      package.GetTranslation("Menu/Play");
      package.GetTranslation("");
    }
  } catch (const Engine::AssetError& e) {
    const std::string message = e.what();
    if (message.find(file) == std::string::npos) failure = "an asset error that does not name " + file + ": " + message;
  } catch (const std::exception& e) {
    failure = std::string("an error that is not an asset error: ") + e.what();
  }
  package.Reset();
  return failure;
}

}  // namespace Fuzz
