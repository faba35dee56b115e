/*
 * Writes analytics events to the events log after checking them against limits on names, values
 * and counts. Both LogEvent overloads end in Write, which runs Check first and then logs the event
 * whatever was found. NameProblem holds the naming rules for events and parameters alike, and
 * empty text from it means the name passes. No state is kept between calls.
 */
#include "engine/platform/sdk/FirebaseAnalytics.h"

#include <array>

#include "engine/platform/sdk/EventsLog.h"
#include "engine/runtime/Log.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, 3> kReservedPrefixes = {"firebase_", "google_", "ga_"};

// Plain ASCII ranges, so accented letters are refused whatever the locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNameCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

void Check(const std::string& name, const std::vector<FirebaseAnalytics::Parameter>& parameters) {
  if (const std::string problem = FirebaseAnalytics::NameProblem(name); !problem.empty())
    Log::Warning("Firebase would reject event \"" + name + "\": " + problem);
  if (parameters.size() > FirebaseAnalytics::kMaxParameters)
    Log::Warning("Firebase would drop parameters of event \"" + name + "\": it carries " +
                 std::to_string(parameters.size()) + ", at most " + std::to_string(FirebaseAnalytics::kMaxParameters) +
                 " are kept");
  for (const auto& parameter : parameters) {
    // The value's length is looked at only when the name passes, so a parameter yields one warning
    // at most.
    if (const std::string problem = FirebaseAnalytics::NameProblem(parameter.name); !problem.empty())
      Log::Warning("Firebase would reject parameter \"" + parameter.name + "\" of event \"" + name + "\": " + problem);
    else if (parameter.value.size() > FirebaseAnalytics::kMaxValueLength)
      Log::Warning("Firebase would reject parameter \"" + parameter.name + "\" of event \"" + name +
                   "\": its value is longer than " + std::to_string(FirebaseAnalytics::kMaxValueLength) +
                   " characters");
  }
}

void Write(const std::string& name, const std::vector<FirebaseAnalytics::Parameter>& parameters) {
  Check(name, parameters);
  SdkParameters logged;
  logged.reserve(parameters.size());
  // Each value goes in as the text alternative of SdkValue, in the order given, including
  // parameters past the limit of 25.
  for (const auto& parameter : parameters) logged.emplace_back(parameter.name, parameter.value);
  EventsLog::Current().WriteEvent(EventsLog::kFirebase, name, logged);
}

}  // namespace

std::string FirebaseAnalytics::NameProblem(std::string_view name) {
  // The empty test has to come first, as front() on an empty view is undefined.
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxNameLength) return "the name is longer than " + std::to_string(kMaxNameLength) + " characters";
  if (!IsLetter(name.front())) return "the name does not start with a letter";
  for (char c : name)
    if (!IsNameCharacter(c)) return "the name holds characters other than letters, digits and underscores";
  // The underscore is part of each prefix: "ga_start" is refused, while "game_start" passes.
  for (std::string_view prefix : kReservedPrefixes)
    if (name.starts_with(prefix)) return "the name starts with the reserved prefix \"" + std::string(prefix) + "\"";
  return {};
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
  Write(name, {Parameter{parameterName, parameterValue}});
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  Write(name, parameters);
}

}  // namespace Engine
