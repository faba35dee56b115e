// The browser build's std::to_chars for floating-point numbers (web/shims) must write what the
// native standard library writes: analytics texts, asset numbers and dumps depend on it.
#include "web/shims/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The string is cut at the returned pointer because to_chars writes no terminator. Sixty-four
// characters are ample: the longest shortest-form double takes 24.
template <class T>
std::string Native(T value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The type parameter matters: the shortest digits that read back exactly differ between float and
// double.
template <class T>
std::string Shim(T value) {
  char buffer[64];
  const auto result = PigmoraShims::ShortestChars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(buffer, result.ptr);
}

TEST(FloatCharsTest, NotableValuesAsTheNativeLibraryWritesThem) {
  // Many values sit around the choice between plain and exponent form, where the shorter text
  // wins: 100 stays "100", but 0.0001 becomes "1e-04", five characters against six. Negative zero
  // must keep its sign.
  const float floats[] = {0.f,
                          -0.f,
                          0.5f,
                          2.7f,
                          1.f / 3,
                          100.f,
                          1234567.f,
                          1e7f,
                          1.5e10f,
                          1e20f,
                          1e-5f,
                          0.0001f,
                          3.4028235e38f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::min(),
                          -12.25f,
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (const float f : floats) EXPECT_EQ(Shim(f), Native(f)) << Native(f);
  const double doubles[] = {0.1,     0.3,    1e21, 1e22, 123456789012345680.0, 5e-324, 1.7976931348623157e308,
                            1.0 / 3, -2.5e-7};
  for (const double d : doubles) EXPECT_EQ(Shim(d), Native(d)) << Native(d);
  // NaN is held to a fixed text, not to the native output.
  EXPECT_EQ(Shim(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(FloatCharsTest, RandomBitPatternsAsTheNativeLibraryWritesThem) {
  // The fixed seed gives the same sequence on every run, so a failure can be repeated.
  std::mt19937_64 random(7);
  int checked = 0;
  while (checked < 20000) {
    const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    const auto d = std::bit_cast<double>(random());
    // A skipped pair is not counted, so 20000 floats and 20000 doubles are really compared.
    if (std::isnan(f) || std::isnan(d)) continue;
    ASSERT_EQ(Shim(f), Native(f));
    ASSERT_EQ(Shim(d), Native(d));
    ++checked;
  }
}

TEST(FloatCharsTest, ATooSmallBufferIsRefused) {
  // "1234.5" needs six characters and only three fit; as with std::to_chars, the returned pointer
  // must then be the buffer's end.
  char buffer[3];
  const auto result = PigmoraShims::ShortestChars(buffer, buffer + sizeof buffer, 1234.5f);
  EXPECT_EQ(result.ec, std::errc::value_too_large);
  EXPECT_EQ(result.ptr, buffer + sizeof buffer);
}

}  // namespace
