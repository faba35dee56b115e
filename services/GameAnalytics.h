#pragma once
// Every analytics event the game throws, with its exact name and values, each sent to both
// channels: Facebook first, then Firebase, one call each, each with its own fresh dictionary.
// Level numbers are the game's 0-based ones; the events carry n = level + 1.
//
//   GameAnalytics::ThrowLevelStart(*_analyticsManager, level);
//   GameAnalytics::ThrowSwitchState(*_analyticsManager, GameAnalytics::Switch::Music, isMusicOn);

#include <string>

#include "core/Contracts/IAnalyticsManager.h"

namespace Tovik::Pigmora::GameAnalytics {

inline constexpr const char* kLevelNumber = "level number";
inline constexpr const char* kStarsEarned = "stars earned";
inline constexpr const char* kMovesLeft = "moves left";
inline constexpr const char* kReason = "reason";
inline constexpr const char* kRestartFromLevel = "From level";
inline constexpr const char* kRestartFromLevelEnd = "From level end";
inline constexpr const char* kShopOpenData = "shop open";
inline constexpr const char* kAppStartedData = "App was started";
// Levels 0 to 29 (n from 1 to 30) also get the events named after their number.
inline constexpr int kLastNumberedLevel = 29;
// The results of the last catalogue level's events.
inline constexpr const char* kLastStart = "START";
inline constexpr const char* kLastCompleted = "COMPLETED";
inline constexpr const char* kLastFailed = "FAILED";

// A single-value event of a kind, to both channels.
void ThrowToBoth(IAnalyticsManager& analytics, Enumerators::AnalyticEventType eventType, const std::string& data = "");

// LEVEL_START, then "Level_<n>_Start" for levels up to 29: { "level number": n as text }.
void ThrowLevelStart(IAnalyticsManager& analytics, int level);
// LEVEL_COMPLETE, then "Level_<n>_Complete" for levels up to 29: level number, stars earned
// and moves left, all three as text.
void ThrowLevelComplete(IAnalyticsManager& analytics, int level, int starsEarned, int movesLeft);
// LEVEL_FAILED, then "Level_<n>_Failed" for levels up to 29: the level number as text,
// "stars earned" and "moves left" as the integer 0.
void ThrowLevelFailed(IAnalyticsManager& analytics, int level);
// For the catalogue's last level only (the caller knows which that is): the log line
// "LAST level send event -->> " + result, then "LEVEL_LAST_<n>_<result>" with empty data.
void ThrowLastLevel(IAnalyticsManager& analytics, int level, const std::string& result);
// LEVEL_RESTARTED with { "reason": reason }.
void ThrowLevelRestarted(IAnalyticsManager& analytics, const std::string& reason);

enum class Switch { Sounds, Music, Vibration, ColourSymbols };
// SOUNDS_ON / SOUNDS_OFF (and the music, vibration and COLOUR_SYMBOLS_ON / COLOUR_SYMBOLS_OFF
// pairs) for the switch's state, with the data "True" or "False".
void ThrowSwitchState(IAnalyticsManager& analytics, Switch which, bool isOn);

}  // namespace Tovik::Pigmora::GameAnalytics
