/*
 * Sends one event type through the analytics service once for each target, so the tutorials name
 * only the event and the targets stay here.
 */
#include "ui/Tutorials/TutorialEvent.h"

#include "core/Contracts/IAnalyticsManager.h"

namespace Tovik::Tutorial {

void ThrowTutorialEvent(Pigmora::IAnalyticsManager& analytics, Pigmora::Enumerators::AnalyticEventType eventType) {
  analytics.ThrowAnalyticsEvent(eventType, Pigmora::Enumerators::AnalyticType::FACEBOOK_ANAlYTICS);
  analytics.ThrowAnalyticsEvent(eventType, Pigmora::Enumerators::AnalyticType::FIREBASE);
}

}  // namespace Tovik::Tutorial
