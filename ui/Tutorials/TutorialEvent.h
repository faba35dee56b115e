#pragma once
// A tutorial's start or end event: thrown to Facebook, then to Firebase, with empty data.

#include "core/Contracts/Enumerators.h"

namespace Tovik::Pigmora {
class IAnalyticsManager;
}

namespace Tovik::Tutorial {

void ThrowTutorialEvent(Pigmora::IAnalyticsManager& analytics, Pigmora::Enumerators::AnalyticEventType eventType);

}  // namespace Tovik::Tutorial
