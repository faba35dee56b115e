#pragma once
// Forwards game events to the two analytics channels, one channel per call: Facebook app
// events and Firebase Analytics. Facebook events that come before Facebook's SDK has
// initialised are held back, only the last of them, and sent once it has.

#include <string>

#include "core/Contracts/IAnalyticsManager.h"
#include "core/Contracts/IFacebookManager.h"
#include "core/Contracts/IService.h"

namespace Tovik::Pigmora {

class AnalyticsManager : public IService, public IAnalyticsManager {
 public:
  // The parameter of a single-value event.
  static constexpr const char* kDataKey = "data";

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

 private:
  void FacebookManager_OnFaceboolInitEvent(bool);

  IFacebookManager* _facebookManager = nullptr;
  Engine::Subscription _facebookInitHandle;
  std::string _cachedEventType;
  std::string _cachedData;
};

}  // namespace Tovik::Pigmora
