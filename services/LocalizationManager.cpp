#include "services/LocalizationManager.h"

#include <cctype>

#include "core/App/GameClient.h"
#include "core/Contracts/IDataManager.h"
#include "engine/platform/Device.h"
#include "player/UserLocalData.h"
#include "services/Localization/LocalizationPackage.h"

namespace Tovik::Pigmora {

namespace {
// A value the record may hold that names a language we have texts for.
bool IsChoosable(Enumerators::Language language) {
  return language == Enumerators::Language::DE || language == Enumerators::Language::EN ||
         language == Enumerators::Language::UK;
}
}  // namespace

void LocalizationManager::Init() {
  _dataManager = GameClient::Get<IDataManager>();
  _languages.clear();
  _languages.emplace(Engine::SystemLanguage::English, Enumerators::Language::EN);
  _languages.emplace(Engine::SystemLanguage::German, Enumerators::Language::DE);
}

void LocalizationManager::ApplyLocalization() {
  const UserLocalData* record = _dataManager->CachedUserLocalData();
  const Enumerators::Language saved = record ? record->appLanguage : Enumerators::Language::NONE;
  Enumerators::Language chosen = _defaultLanguage;
  // A number in the file that names no language counts as no choice, like NONE.
  if (IsChoosable(saved)) {
    chosen = saved;
  } else if (const auto it = _languages.find(Engine::Device::Current().GetSystemLanguage()); it != _languages.end()) {
    chosen = it->second;
  }
  SetLanguage(chosen, false);
}

void LocalizationManager::SetLanguage(Enumerators::Language language, bool forceUpdate) {
  if (language == _currentLanguage && !forceUpdate) return;
  std::string code = Enumerators::ToString(language);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  LocalizationPackage& package = LocalizationPackage::Current();
  package.SetLanguageAndCode(package.GetLanguageFromCode(code), code, true, false);
  _currentLanguage = language;
  // In memory only: the record reaches the file with its next save.
  if (UserLocalData* record = _dataManager->CachedUserLocalData()) record->appLanguage = language;
  _languageWasChangedEvent.Invoke(language);
}

std::string LocalizationManager::GetUITranslation(const std::string& key) {
  const std::string* text = LocalizationPackage::Current().GetTranslation(key);
  return text ? *text : std::string();
}

}  // namespace Tovik::Pigmora
