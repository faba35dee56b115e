#pragma once
// The local stand-in for Firebase Analytics: events with string parameters, written to the
// events log on channel "FIREBASE".
//
// It also checks what it is given against Firebase's documented naming rules, and writes a
// warning line to the engine log for each event name or parameter that Firebase would
// reject; the event itself is logged exactly as it was sent. The rules: a name holds 1 to
// 40 letters, digits and underscores and starts with a letter, and does not start with a
// reserved prefix ("firebase_", "google_", "ga_"); a parameter value holds at most 100
// characters; an event carries at most 25 parameters.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class FirebaseAnalytics {
 public:
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxValueLength = 100;
  static constexpr std::size_t kMaxParameters = 25;

  struct Parameter {
    std::string name;
    std::string value;
  };

  static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

  // Why Firebase would refuse `name` as an event or parameter name; empty when it would not.
  static std::string NameProblem(std::string_view name);
};

}  // namespace Engine
