/*
 * Declares how events are sent to an analytics channel, either with one optional text or with a
 * dictionary of values.
 */
#pragma once
// Analytics events, one channel per call. An event given by kind goes out under the kind's
// declared name.

#include <string>
#include <string_view>

#include "core/Contracts/Enumerators.h"
#include "core/Contracts/ObjectDictionary.h"

namespace Tovik::Pigmora {

class IAnalyticsManager {
 public:
  static constexpr std::string_view kQualifiedName = "Tovik::Pigmora::IAnalyticsManager";
  virtual ~IAnalyticsManager() = default;

  // The scoped enumeration does not convert to a string, so a call by kind and a call by name
  // cannot be confused. The empty default for the data comes from the static type of the call,
  // here this interface.
  virtual void ThrowAnalyticsEvent(Enumerators::AnalyticEventType eventType, Enumerators::AnalyticType type,
                                   const std::string& data = "") = 0;
  virtual void ThrowAnalyticsEvent(const std::string& eventType, Enumerators::AnalyticType type,
                                   const std::string& data = "") = 0;
  // The dictionary has no default, so the caller must pass one even when it is empty.
  virtual void ThrowMultiAnalyticsEvent(const std::string& eventType, Enumerators::AnalyticType type,
                                        const ObjectDictionary& data) = 0;
  virtual void ThrowMultiAnalyticsEvent(Enumerators::AnalyticEventType eventType, Enumerators::AnalyticType type,
                                        const ObjectDictionary& dictionary) = 0;
};

}  // namespace Tovik::Pigmora
