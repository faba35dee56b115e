/*
 * Converts a type-erased analytics value by trying the supported types one after another and
 * throwing when none fits. Both output forms share the text and integer probes but treat
 * floating-point numbers differently, and a separate helper rewrites parameter names for Firebase.
 * The functions keep no state between calls.
 */
#include "services/AnalyticsValue.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace Tovik::Pigmora::AnalyticsValue {

namespace {

template <class T>
bool Integer(const std::any& value, std::int64_t& out) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing, which lets the
  // callers probe type after type.
  if (const T* v = std::any_cast<T>(&value)) {
    out = static_cast<std::int64_t>(*v);
    return true;
  }
  return false;
}

// any_cast matches the exact type and never converts, so each integer type needs its own entry. An
// unlisted one, such as unsigned long, ends in Unsupported; a bool does not match int and is
// handled separately.
bool AsInteger(const std::any& value, std::int64_t& out) {
  return Integer<int>(value, out) || Integer<long>(value, out) || Integer<long long>(value, out) ||
         Integer<short>(value, out) || Integer<unsigned>(value, out) || Integer<std::int8_t>(value, out) ||
         Integer<std::uint8_t>(value, out) || Integer<std::uint16_t>(value, out);
}

bool AsReal(const std::any& value, double& out) {
  if (const float* f = std::any_cast<float>(&value)) {
    out = *f;
    return true;
  }
  if (const double* d = std::any_cast<double>(&value)) {
    out = *d;
    return true;
  }
  return false;
}

// Points into the std::any for a std::string and at scratch for a C string, so both must outlive
// the result. A null C string counts as empty text; a null result means the value is not text.
const std::string* AsString(const std::any& value, std::string& scratch) {
  if (const std::string* s = std::any_cast<std::string>(&value)) return s;
  if (const char* const* c = std::any_cast<const char*>(&value)) {
    scratch = *c ? *c : "";
    return &scratch;
  }
  return nullptr;
}

// The shortest text that reads back as the same number ("0.5", "2.7").
template <class T>
std::string Shortest(T number) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  // to_chars writes no terminating zero, so the text ends at result.ptr. The longest double takes
  // 24 characters, within the 32 here.
  return std::string(buffer, result.ptr);
}

// The noreturn mark lets the callers end with this call and no return value.
[[noreturn]] void Unsupported(const std::string& parameter, const std::any& value) {
  throw std::invalid_argument("Analytics parameter \"" + parameter +
                              "\" holds a value of a kind the channels do not take (" +
                              (value.has_value() ? value.type().name() : "empty") + ")");
}

}  // namespace

Engine::SdkValue ForFacebook(const std::string& parameter, const std::any& value) {
  std::string scratch;
  if (const std::string* text = AsString(value, scratch)) return *text;
  std::int64_t integer = 0;
  if (AsInteger(value, integer)) return integer;
  double real = 0;
  if (AsReal(value, real)) return real;
  if (const bool* flag = std::any_cast<bool>(&value)) return std::string(*flag ? "True" : "False");
  Unsupported(parameter, value);
}

std::string ToText(const std::string& parameter, const std::any& value) {
  std::string scratch;
  if (const std::string* text = AsString(value, scratch)) return *text;
  std::int64_t integer = 0;
  if (AsInteger(value, integer)) return std::to_string(integer);
  // Float is probed on its own rather than widened through AsReal: 0.1f gives "0.1" here, while as
  // a double it would read 0.10000000149011612.
  if (const float* f = std::any_cast<float>(&value)) return Shortest(*f);
  if (const double* d = std::any_cast<double>(&value)) return Shortest(*d);
  if (const bool* flag = std::any_cast<bool>(&value)) return *flag ? "True" : "False";
  Unsupported(parameter, value);
}

// Works byte by byte, so a two-byte UTF-8 letter becomes two underscores. Different names can
// meet: "a b" and "a-b" both become "a_b".
std::string FirebaseName(const std::string& parameter) {
  std::string name = parameter;
  for (char& c : name) {
    const bool ascii = static_cast<unsigned char>(c) < 0x80;
    // The cast is needed because isalnum is undefined for negative char values.
    if (!ascii || !(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) c = '_';
  }
  return name;
}

}  // namespace Tovik::Pigmora::AnalyticsValue
