/*
 * Sends each event to the channel the caller names, as a single text value or as a dictionary of
 * parameters. Firebase events go out at once; Facebook events go out only when its SDK is
 * initialised, and otherwise pass through a one-slot cache that the SDK's init event flushes. The
 * enum overloads turn the event type into text and share the string overloads' path.
 */
#include "services/AnalyticsManager.h"

#include <optional>
#include <vector>

#include "core/App/GameClient.h"
#include "engine/platform/sdk/FacebookSdk.h"
#include "engine/platform/sdk/FirebaseAnalytics.h"
#include "services/AnalyticsValue.h"
#include "services/GameAnalytics.h"

namespace Tovik::Pigmora {

using Enumerators::AnalyticType;

void AnalyticsManager::Init() {
  _facebookManager = GameClient::Get<IFacebookManager>();
  // Subscribed before the first events are thrown, so that one held back below has a handler
  // waiting to send it.
  _facebookInitHandle = _facebookManager->OnFaceboolInitEvent().Add(
      [this](bool initialized) { FacebookManager_OnFaceboolInitEvent(initialized); });
  // The Facebook SDK is still starting: its copy is held back until it has.
  for (AnalyticType route : {AnalyticType::FACEBOOK_ANAlYTICS, AnalyticType::FIREBASE})
    ThrowAnalyticsEvent(Enumerators::AnalyticEventType::PRELOADER_COMPLETE, route, GameAnalytics::kAppStartedData);
}

void AnalyticsManager::AfterInit() {}
void AnalyticsManager::Dispose() {}

// Converts the name only; routing and holding back happen in the string overload.
void AnalyticsManager::ThrowAnalyticsEvent(Enumerators::AnalyticEventType eventType, AnalyticType type,
                                           const std::string& data) {
  ThrowAnalyticsEvent(Enumerators::ToString(eventType), type, data);
}

void AnalyticsManager::ThrowAnalyticsEvent(const std::string& eventType, AnalyticType type, const std::string& data) {
  switch (type) {
    case AnalyticType::FIREBASE:
      Engine::FirebaseAnalytics::LogEvent(eventType, kDataKey, data);
      return;
    case AnalyticType::FACEBOOK_ANAlYTICS:
      if (_facebookManager->IsInitialized()) {
        Engine::FacebookSdk::Current().LogAppEvent(eventType, std::nullopt, {{kDataKey, data}});
      } else {
        // One slot, not a queue: if events A and B are both held back, only B is sent after
        // initialisation.
        _cachedEventType = eventType;
        _cachedData = data;
      }
      return;
  }
  // Any other route sends nothing.
}

// The two channels get different forms of the same data. A parameter "level number" holding the
// integer 3 reaches Firebase as "level_number" with the text "3", and Facebook as "level number"
// with the number 3.
void AnalyticsManager::ThrowMultiAnalyticsEvent(const std::string& eventType, AnalyticType type,
                                                const ObjectDictionary& data) {
  switch (type) {
    case AnalyticType::FIREBASE: {
      std::vector<Engine::FirebaseAnalytics::Parameter> parameters;
      parameters.reserve(data.size());
      // Values are converted before the event is logged, so a value of an unsupported kind throws
      // and no partial event goes out.
      for (const auto& [key, value] : data)
        parameters.push_back({AnalyticsValue::FirebaseName(key), AnalyticsValue::ToText(key, value)});
      Engine::FirebaseAnalytics::LogEvent(eventType, parameters);
      return;
    }
    case AnalyticType::FACEBOOK_ANAlYTICS:
      if (_facebookManager->IsInitialized()) {
        Engine::SdkParameters parameters;
        parameters.reserve(data.size());
        for (const auto& [key, value] : data) parameters.emplace_back(key, AnalyticsValue::ForFacebook(key, value));
        Engine::FacebookSdk::Current().LogAppEvent(eventType, std::nullopt, parameters);
      } else {
        // Only the name is held: the flush pairs it with the data of the last held-back
        // single-value event.
        _cachedEventType = eventType;
      }
      return;
  }
}

void AnalyticsManager::ThrowMultiAnalyticsEvent(Enumerators::AnalyticEventType eventType, AnalyticType type,
                                                const ObjectDictionary& dictionary) {
  ThrowMultiAnalyticsEvent(Enumerators::ToString(eventType), type, dictionary);
}

void AnalyticsManager::FacebookManager_OnFaceboolInitEvent(bool) {
  // Ending the subscription first makes the flush a one-time step: a later init event would not
  // send the held event again.
  _facebookInitHandle.Dispose();
  // The held values stay as they are.
  Engine::FacebookSdk::Current().LogAppEvent(_cachedEventType, std::nullopt, {{kDataKey, _cachedData}});
}

}  // namespace Tovik::Pigmora
