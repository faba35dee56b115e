/*
 * A single bracket scan turns away over-deep text before nlohmann::json sees it; both kinds of
 * refusal reach the caller as an empty optional and a reason.
 */
#include "engine/runtime/JsonText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Engine::JsonText {

int NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      // Surplus closers such as "]]" take this below zero, which does no harm: the parser rejects
      // such text.
      --depth;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> Parse(std::string_view text, std::string& problem, int maxDepth) {
  if (NestingDepth(text) > maxDepth) {
    problem = "nests deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  // No callback and no exceptions: bad text gives a discarded value instead of a throw.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    problem = "is not valid JSON";
    return std::nullopt;
  }
  return json;
}

}  // namespace Engine::JsonText
