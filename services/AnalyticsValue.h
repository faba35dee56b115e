#pragma once
// An analytics parameter's value, held as `object` (std::any), in the two forms the channels
// take: Facebook keeps text as text and numbers as numbers; Firebase gets the text form
// (an integer as its decimal digits, a bool as "True" or "False").
//
// Values may be text (std::string, const char*), integers, floating-point numbers or bools;
// any other kind throws std::invalid_argument naming the parameter.

#include <any>
#include <string>

#include "engine/platform/sdk/SdkParameters.h"

namespace Tovik::Pigmora::AnalyticsValue {

Engine::SdkValue ForFacebook(const std::string& parameter, const std::any& value);
std::string ToText(const std::string& parameter, const std::any& value);
// The parameter's name as Firebase takes it: every character other than a letter, a digit or
// an underscore becomes an underscore ("level number" -> "level_number"). Firebase drops
// parameters whose names hold spaces; Facebook keeps the names as the game writes them.
std::string FirebaseName(const std::string& parameter);

}  // namespace Tovik::Pigmora::AnalyticsValue
