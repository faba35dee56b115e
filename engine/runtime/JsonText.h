#pragma once
// Parsing JSON text that comes from a file, with a bound on nesting. The parser takes any
// depth, but copying, comparing and writing a value recurse once per level, so a text nested
// a hundred thousand deep would overflow the stack long after it was read. Nothing we read
// nests more than a few levels; a text deeper than the bound is refused like one that is not
// JSON.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine::JsonText {

inline constexpr int kMaxDepth = 256;

// The deepest nesting of arrays and objects in `text` (brackets inside strings do not count).
int NestingDepth(std::string_view text);

// The value of `text`; nullopt with `problem` ("is not valid JSON", "nests deeper than 256
// levels") when it cannot be used.
std::optional<nlohmann::json> Parse(std::string_view text, std::string& problem, int maxDepth = kMaxDepth);

}  // namespace Engine::JsonText
