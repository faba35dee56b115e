#pragma once
// A dictionary from text keys to values of any kind, enumerated in insertion order (event
// parameters go out in the order they were added).

#include <any>
#include <string>
#include <utility>
#include <vector>

namespace Tovik::Pigmora {

using ObjectDictionary = std::vector<std::pair<std::string, std::any>>;

}  // namespace Tovik::Pigmora
