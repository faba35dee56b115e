#pragma once
// Forwards game events to the Facebook and Firebase analytics channels.

#include <string>

#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class AnalyticsManager : public IService, public IAnalyticsManager {
 public:
  void Init() override;
  void AfterInit() override;
  void Dispose() override;
  std::string ToString() const override { return "Tovik::Pigmora::AnalyticsManager"; }

  void ThrowAnalyticsEvent(Enumerators::AnalyticEventType eventType, Enumerators::AnalyticType type,
                           const std::string& data) override;
  void ThrowAnalyticsEvent(const std::string& eventType, Enumerators::AnalyticType type,
                           const std::string& data) override;
  void ThrowMultiAnalyticsEvent(const std::string& eventType, Enumerators::AnalyticType type,
                                const ObjectDictionary& data) override;
  void ThrowMultiAnalyticsEvent(Enumerators::AnalyticEventType eventType, Enumerators::AnalyticType type,
                                const ObjectDictionary& dictionary) override;
};

}  // namespace Tovik::Pigmora
