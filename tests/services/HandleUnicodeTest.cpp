#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "services/HandleUnicode.h"

using Tovik::Pigmora::HandleUnicode;

namespace {

TEST(HandleUnicodeTest, DecodesEscapesThatStandForCharactersAndLeavesTheRest) {
  struct Case {
    const char* raw;
    const char* decoded;
  };
  const Case cases[] = {
      {R"({"first_name":"Ol\u00e9na"})", R"({"first_name":"Oléna"})"},
      {R"(\u041E\u043b)", "Ол"},        // either case of hex digit
      {R"(\ud83c\udf0a)", "🌊"},         // a surrogate pair is one character
      {R"(\ud83c!)", "\xEF\xBF\xBD!"},  // a lone surrogate
      {R"(\udf0a)", "\xEF\xBF\xBD"},
      {R"(C:\\user\\u0041)", R"(C:\\user\\u0041)"},        // an escaped backslash followed by "u0041"
      {R"(say \u0022hi\u0022)", R"(say \u0022hi\u0022)"},  // a quote would end the string
      {R"(a\u005cb)", R"(a\u005cb)"},                      // so would a bare backslash
      {R"(line\u000abreak)", R"(line\u000abreak)"},        // control characters stay escaped
      {R"(\u00e)", R"(\u00e)"},                            // too short
      {R"(\uzzzz)", R"(\uzzzz)"},
      {"no escapes at all", "no escapes at all"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HandleUnicode(c.raw), c.decoded) << c.raw;
}

TEST(HandleUnicodeTest, DecodedTextStillParsesToTheSameValues) {
  const nlohmann::json user = {{"first_name", "Zoë \"Z\" \\ 🌊"}, {"last_name", "Ковальчук\nII"}};
  const std::string escaped = user.dump(-1, ' ', true);
  ASSERT_NE(escaped.find("\\u"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(HandleUnicode(escaped)), user);
}

}  // namespace
