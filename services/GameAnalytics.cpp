/*
 * Builds the game's analytics events, with their names and parameters, and sends each one to both
 * channels through the analytics service it is given. Level events take a common path that sends
 * the general event and, for early levels, a second one with the level number in its name. Levels
 * come in counted from zero and go out counted from one.
 */
#include "services/GameAnalytics.h"

#include <any>

#include "engine/runtime/Log.h"

namespace Tovik::Pigmora::GameAnalytics {

using Enumerators::AnalyticEventType;
using Enumerators::AnalyticType;

namespace {

// Every event here loops over this list, so a channel added to it receives them all, and Facebook
// comes first.
constexpr AnalyticType kChannels[] = {AnalyticType::FACEBOOK_ANAlYTICS, AnalyticType::FIREBASE};

// `makeValues` builds a fresh dictionary for each channel.
template <class Name, class MakeValues>
void ThrowMultiToBoth(IAnalyticsManager& analytics, const Name& name, MakeValues makeValues) {
  // Name may be an event type or a string; overload resolution picks the matching method of the
  // service.
  for (AnalyticType channel : kChannels) analytics.ThrowMultiAnalyticsEvent(name, channel, makeValues());
}

// Numbered(0, "Start") gives "Level_1_Start".
std::string Numbered(int level, const char* what) { return "Level_" + std::to_string(level + 1) + "_" + what; }

template <class MakeValues>
void ThrowLevelEvents(IAnalyticsManager& analytics, AnalyticEventType eventType, const char* numberedName, int level,
                      MakeValues makeValues) {
  ThrowMultiToBoth(analytics, eventType, makeValues);
  // The limit is compared with the zero-based level, before the 1 is added. A level within it
  // causes four sends, two names on two channels, and makeValues runs for each.
  if (level <= kLastNumberedLevel) ThrowMultiToBoth(analytics, Numbered(level, numberedName), makeValues);
}

}  // namespace

void ThrowToBoth(IAnalyticsManager& analytics, AnalyticEventType eventType, const std::string& data) {
  for (AnalyticType channel : kChannels) analytics.ThrowAnalyticsEvent(eventType, channel, data);
}

void ThrowLevelStart(IAnalyticsManager& analytics, int level) {
  const std::string n = std::to_string(level + 1);
  // Capturing n by reference works because the dictionaries are built before this call returns.
  ThrowLevelEvents(analytics, AnalyticEventType::LEVEL_START, "Start", level, [&n] {
    return ObjectDictionary{{kLevelNumber, std::any(n)}};
  });
}

void ThrowLevelComplete(IAnalyticsManager& analytics, int level, int starsEarned, int movesLeft) {
  const std::string n = std::to_string(level + 1);
  const std::string stars = std::to_string(starsEarned);
  const std::string moves = std::to_string(movesLeft);
  ThrowLevelEvents(analytics, AnalyticEventType::LEVEL_COMPLETE, "Complete", level, [&] {
    return ObjectDictionary{
        {kLevelNumber, std::any(n)}, {kStarsEarned, std::any(stars)}, {kMovesLeft, std::any(moves)}};
  });
}

// The zeros are integers, while ThrowLevelComplete passes its counts as text. Facebook therefore
// gets a number here and text there; Firebase gets text in both cases.
void ThrowLevelFailed(IAnalyticsManager& analytics, int level) {
  const std::string n = std::to_string(level + 1);
  ThrowLevelEvents(analytics, AnalyticEventType::LEVEL_FAILED, "Failed", level, [&n] {
    return ObjectDictionary{{kLevelNumber, std::any(n)}, {kStarsEarned, std::any(0)}, {kMovesLeft, std::any(0)}};
  });
}

void ThrowLastLevel(IAnalyticsManager& analytics, int level, const std::string& result) {
  Engine::Log::Info("LAST level send event -->> " + result);
  // The result becomes part of the event name: level 29 with result "WIN" gives
  // "LEVEL_LAST_30_WIN".
  const std::string name = "LEVEL_LAST_" + std::to_string(level + 1) + "_" + result;
  for (AnalyticType channel : kChannels) analytics.ThrowAnalyticsEvent(name, channel, "");
}

void ThrowLevelRestarted(IAnalyticsManager& analytics, const std::string& reason) {
  ThrowMultiToBoth(analytics, AnalyticEventType::LEVEL_RESTARTED, [&reason] {
    return ObjectDictionary{{kReason, std::any(reason)}};
  });
}

void ThrowSwitchState(IAnalyticsManager& analytics, Switch which, bool isOn) {
  if (which == Switch::ColourSymbols) {
    // A switch of its own, newer than the event table: sent by name.
    for (AnalyticType channel : kChannels)
      analytics.ThrowAnalyticsEvent(isOn ? "COLOUR_SYMBOLS_ON" : "COLOUR_SYMBOLS_OFF", channel,
                                    isOn ? "True" : "False");
    return;
  }
  // Sound is the starting choice, replaced for music or vibration; a switch value without a branch
  // of its own would be reported as sound.
  AnalyticEventType on = AnalyticEventType::SOUNDS_ON, off = AnalyticEventType::SOUNDS_OFF;
  if (which == Switch::Music) {
    on = AnalyticEventType::MUSIC_ON;
    off = AnalyticEventType::MUSIC_OFF;
  } else if (which == Switch::Vibration) {
    on = AnalyticEventType::VIBRATION_ON;
    off = AnalyticEventType::VIBRATION_OFF;
  }
  // The state is sent twice over, in the choice of event and in its data: music turned off sends
  // MUSIC_OFF with "False".
  ThrowToBoth(analytics, isOn ? on : off, isOn ? "True" : "False");
}

}  // namespace Tovik::Pigmora::GameAnalytics
