/*
 * Checks the nesting limit on JSON text from two sides: the depth count by itself, then parsing,
 * which must accept text at the limit and give a reason for each refusal.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/runtime/JsonText.h"

namespace {

using namespace Engine;

TEST(JsonTextTest, NestingDepthCountsArraysAndObjectsButNotBracketsInStrings) {
  // Depth is the deepest point, not a total: "[[],[[]],[]]" holds five arrays but gives 3, since
  // siblings close before the next opens.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"7", 0},
      {"[]", 1},
      {"{\"a\":[1,{\"b\":[]}]}", 4},
      {"[[],[[]],[]]", 3},
      {"\"[[[{{{\"", 0},
      {"[\"]]]\\\"[[[\", {}]", 2},
      {"[\"\\\\\", [[]]]", 3},  // an escaped backslash ends before the quote
  };
  for (const auto& [text, depth] : cases) EXPECT_EQ(JsonText::NestingDepth(text), depth) << text;
}

TEST(JsonTextTest, TextDeeperThanTheBoundOrNotJsonIsRefusedWithTheReason) {
  std::string problem;
  // Exactly at the limit, so one more pair around it must fail.
  const std::string atBound = std::string(JsonText::kMaxDepth, '[') + std::string(JsonText::kMaxDepth, ']');
  EXPECT_TRUE(JsonText::Parse(atBound, problem));
  EXPECT_FALSE(JsonText::Parse("[" + atBound + "]", problem));
  EXPECT_EQ(problem, "nests deeper than 256 levels");
  EXPECT_FALSE(JsonText::Parse("{\"a\":", problem));
  EXPECT_EQ(problem, "is not valid JSON");
  EXPECT_EQ(*JsonText::Parse("{\"a\":[1,\"]\"]}", problem), nlohmann::json::parse("{\"a\":[1,\"]\"]}"));
}

}  // namespace
