#include "services/AnalyticsManager.h"

namespace Tovik::Pigmora {

void AnalyticsManager::Init() {}
void AnalyticsManager::AfterInit() {}
void AnalyticsManager::Dispose() {}

void AnalyticsManager::ThrowAnalyticsEvent(Enumerators::AnalyticEventType /*eventType*/,
                                           Enumerators::AnalyticType /*type*/, const std::string& /*data*/) {}
void AnalyticsManager::ThrowAnalyticsEvent(const std::string& /*eventType*/, Enumerators::AnalyticType /*type*/,
                                           const std::string& /*data*/) {}
void AnalyticsManager::ThrowMultiAnalyticsEvent(const std::string& /*eventType*/, Enumerators::AnalyticType /*type*/,
                                                const ObjectDictionary& /*data*/) {}
void AnalyticsManager::ThrowMultiAnalyticsEvent(Enumerators::AnalyticEventType /*eventType*/,
                                                Enumerators::AnalyticType /*type*/,
                                                const ObjectDictionary& /*dictionary*/) {}

}  // namespace Tovik::Pigmora
