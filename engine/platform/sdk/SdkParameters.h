#pragma once
// Event parameters as the local SDK stand-ins receive them: named values, in the order given.
// Facebook takes text and numbers; Firebase's string form only ever carries text.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using SdkValue = std::variant<std::string, std::int64_t, double>;
using SdkParameters = std::vector<std::pair<std::string, SdkValue>>;

}  // namespace Engine
