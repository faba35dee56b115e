/*
 * Checks how ground colours are looked up by type and how they are read from JSON. A lookup
 * reduces the type by the item count, then takes the first item with that type, giving its top
 * colour at index 0 and its bottom colour at index 1. Bad assets must raise an error.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "playfield/GroundColorsSettings.h"

using Engine::Color;

namespace {

GroundColorsSettings ThreeItems() {
  GroundColorsSettings s;
  s.items = {
      {0, {1, 0, 0, 1}, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}, {1, 1, 0, 1}}, {2, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}}};
  return s;
}

TEST(GroundColorsSettingsTest, TypeWrapsAroundTheItemCount) {
  const auto colors = ThreeItems().GetGroundMaterialColors(4);  // 4 mod 3 is 1
  EXPECT_EQ(colors[0], (Color{0, 0, 1, 1}));
  EXPECT_EQ(colors[1], (Color{1, 1, 0, 1}));
}

// In C++ -1 % 3 is -1, not 2, so no item matches.
TEST(GroundColorsSettingsTest, NegativeTypeKeepsItsSignAndMatchesNothing) {
  const auto colors = ThreeItems().GetGroundMaterialColors(-1);
  EXPECT_EQ(colors[0], Color::Clear());
  EXPECT_EQ(colors[1], Color::Clear());
}

TEST(GroundColorsSettingsTest, FirstMatchingItemWinsAndNoMatchIsTransparentBlack) {
  GroundColorsSettings s;
  // Type 1 occurs twice and the green item comes first. The item of type 5 cannot be reached, as a
  // remainder by 3 is at most 2.
  s.items = {{5, {1, 0, 0, 1}, {1, 0, 0, 1}}, {1, {0, 1, 0, 1}, {0, 1, 0, 1}}, {1, {0, 0, 1, 1}, {0, 0, 1, 1}}};
  EXPECT_EQ(s.GetGroundMaterialColors(1)[0], (Color{0, 1, 0, 1}));
  // 5 mod 3 is 2, which no item has.
  EXPECT_EQ(s.GetGroundMaterialColors(5)[0], Color::Clear());
  // With no items there is no count to divide by, so the lookup must answer without taking a
  // remainder.
  EXPECT_EQ(GroundColorsSettings{}.GetGroundMaterialColors(0)[1], Color::Clear());
}

TEST(GroundColorsSettingsTest, ReadsHexAndArrayColours) {
  const auto json = nlohmann::json::parse(R"({"items":[
    {"groundColorType":0,"topColor":"#FF000080","bottomColor":[0,0.5,1]}]})");
  const auto s = GroundColorsSettings::FromJson("g.json", json);
  ASSERT_EQ(s.items.size(), 1u);
  // The fourth hex pair is alpha: 80 is 128 of 255. An array of three numbers gets alpha 1.
  EXPECT_NEAR(s.items[0].topColor.a, 128 / 255.f, 1e-6f);
  EXPECT_EQ(s.items[0].bottomColor, (Color{0, 0.5f, 1, 1}));
}

TEST(GroundColorsSettingsTest, MalformedAssetNamesFileAndField) {
  const auto json =
      nlohmann::json::parse(R"({"items":[{"groundColorType":0,"topColor":"red","bottomColor":"#000000"}]})");
  try {
    GroundColorsSettings::FromJson("DataBase/GroundColorsSettings.json", json);
    // FAIL returns from the test, so a parser that accepts "red" cannot pass unnoticed.
    FAIL() << "no error";
  } catch (const Engine::AssetError& e) {
    EXPECT_EQ(std::string(e.what()),
              "DataBase/GroundColorsSettings.json: field 'items[0].topColor' must be a colour (\"#RRGGBB\", "
              "\"#RRGGBBAA\" or [r, g, b, a])");
  }
  EXPECT_THROW(GroundColorsSettings::FromJson("g.json", nlohmann::json::parse(R"({"item":[]})")), Engine::AssetError);
}

}  // namespace
