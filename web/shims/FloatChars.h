#pragma once
// std::to_chars(first, last, value) for float and double where the standard library lacks it:
// the fewest significant digits that read back as the same value, written in fixed or
// scientific notation, whichever is shorter (fixed on a tie), as the standard asks. The digits
// come from printf's correctly rounded "%.*e" at growing precision.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace PigmoraShims {

template <class T>
std::to_chars_result ShortestChars(char* first, char* last, T value) {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>);
  std::string out;
  if (std::signbit(value)) out += '-';
  if (std::isnan(value)) {
    out += "nan";
  } else if (std::isinf(value)) {
    out += "inf";
  } else if (value == 0) {
    out += '0';
  } else {
    constexpr int kMostDigits = std::is_same_v<T, float> ? 9 : 17;
    const double magnitude = std::fabs(static_cast<double>(value));
    char e[40];
    for (int precision = 0; precision < kMostDigits; ++precision) {
      std::snprintf(e, sizeof e, "%.*e", precision, magnitude);
      const T back =
          std::is_same_v<T, float> ? static_cast<T>(std::strtof(e, nullptr)) : static_cast<T>(std::strtod(e, nullptr));
      if (back == static_cast<T>(magnitude)) break;
    }
    // e is "d[.ddd]e[+-]XX": its digits and exponent, then the fixed form of the same digits.
    const char* mark = std::strchr(e, 'e');
    const int exponent = std::atoi(mark + 1);
    std::string digits;
    for (const char* c = e; c != mark; ++c)
      if (*c != '.') digits += *c;
    std::string fixed;
    const int count = static_cast<int>(digits.size());
    if (exponent >= 0) {
      if (count - 1 <= exponent) {
        // A whole number: as long as the padded digits, and the standard asks for the one
        // nearest the value, which is the value itself.
        char whole[400];
        std::snprintf(whole, sizeof whole, "%.0f", magnitude);
        fixed = whole;
      } else {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
      }
    } else {
      fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const std::string scientific(e);
    out += fixed.size() <= scientific.size() ? fixed : scientific;
  }
  if (static_cast<std::size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, out.data(), out.size());
  return {first + out.size(), std::errc{}};
}

}  // namespace PigmoraShims
