/*
 * Gives a parameterised suite three runs, in German, English and Ukrainian, each pairing a short
 * code with its enumerator.
 */
#pragma once
// The languages the screens are checked in, for tests parameterised by language:
//
//   INSTANTIATE_TEST_SUITE_P(Languages, MyScreenTest, MenuTests::kScreenLanguages,
//                            MenuTests::LanguageName);

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/Contracts/Enumerators.h"

namespace MenuTests {

struct LanguageCase {
  const char* code;
  Tovik::Pigmora::Enumerators::Language language;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints as "uk" rather than
// as raw bytes.
inline void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.code; }

inline const auto kScreenLanguages = ::testing::Values(LanguageCase{"de", Tovik::Pigmora::Enumerators::Language::DE},
                                                       LanguageCase{"en", Tovik::Pigmora::Enumerators::Language::EN},
                                                       LanguageCase{"uk", Tovik::Pigmora::Enumerators::Language::UK});

// The code ends up in the test's name, so codes must be unique and alphanumeric.
inline std::string LanguageName(const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.code; }

}  // namespace MenuTests
