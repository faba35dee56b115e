/*
 * Links the platform's system languages to the game's own Language values, keeps one of those
 * current and translates interface texts by key. The event carries a Language value, and since it
 * is returned by reference, callers subscribe to the service's own event object.
 */
#pragma once
// The interface language.

#include <map>
#include <string>
#include <string_view>

#include "core/Contracts/Enumerators.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/runtime/Event.h"

namespace Tovik::Pigmora {

class ILocalizationManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::ILocalizationManager";
  virtual ~ILocalizationManager() = default;

  virtual Engine::Event<Enumerators::Language>& LanguageWasChangedEvent() = 0;
  virtual const std::map<Engine::SystemLanguage, Enumerators::Language>& SupportedLanguages() const = 0;
  virtual Enumerators::Language CurrentLanguage() const = 0;
  virtual void ApplyLocalization() = 0;
  virtual void SetLanguage(Enumerators::Language language, bool forceUpdate = false) = 0;
  virtual std::string GetUITranslation(const std::string& key) = 0;
};

}  // namespace Tovik::Pigmora
