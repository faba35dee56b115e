// The packaged colour sets and ground colours, and how broken colour-set assets are reported.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/scene/Resources.h"
#include "playfield/GroundColorsSettings.h"
#include "playfield/Settings.h"

namespace {

class PlayfieldAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests load by paths relative to this root, so it has to be set before the first Load.
    Engine::Resources::SetRoot(PIGMORA_SOURCE_DIR "/assets");
    Engine::RegisterRenderComponents();
  }
};

TEST_F(PlayfieldAssetsTest, ColourSetsHoldSixDistinctColoursWithTheirMaterials) {
  const auto settings = Settings::Load("DataBase/Settings");
  ASSERT_GE(settings->itemsInfos.size(), 3u);
  for (const auto& set : settings->itemsInfos) {
    ASSERT_GE(set.itemInfos.size(), 6u);
    // A fresh set for each colour set: a colour may recur in another set, but not within one.
    // Alpha is left out of the key, so two colours that differ only in alpha count as the same.
    std::set<std::tuple<float, float, float>> seen;
    for (const auto& item : set.itemInfos) {
      // An assertion that stops the test, since the next line dereferences the material.
      ASSERT_TRUE(item.material);
      EXPECT_EQ(item.material->MainColor(), item.color);  // the painter line shows the drop's colour
      EXPECT_TRUE(seen.insert({item.color.r, item.color.g, item.color.b}).second);
    }
  }
}

TEST_F(PlayfieldAssetsTest, GroundColoursCoverSixTypes) {
  const auto ground = GroundColorsSettings::Load("DataBase/GroundColorsSettings");
  ASSERT_GE(ground->items.size(), 6u);
  for (int type = 0; type < 6; ++type) EXPECT_NE(ground->GetGroundMaterialColors(type)[0], Engine::Color::Clear());
}

TEST_F(PlayfieldAssetsTest, ColourOutsideTheAssetIsAClearError) {
  const auto settings = Settings::Load("DataBase/Settings");
  // Colour index 6 is the first one past the end, so this holds set 0 to exactly six colours,
  // where the test above asks for at least six.
  EXPECT_THROW(settings->Item(0, 6), std::out_of_range);
  // A negative index must be refused as well, not only one past the end.
  EXPECT_THROW(settings->Item(-1, 0), std::out_of_range);
  EXPECT_THROW(settings->Item(99, 0), std::out_of_range);
}

TEST_F(PlayfieldAssetsTest, MalformedColourSetNamesFileAndField) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each case breaks one thing: a material left out, a colour that is no hex string or array, a
  // material path that leads nowhere, and an object in place of the array.
  const Case cases[] = {
      {R"({"itemsInfos":[{"itemInfos":[{"color":"#FF0000"}]}]})",
       "s.json: field 'itemsInfos[0].itemInfos[0].material' is missing"},
      {R"({"itemsInfos":[{"itemInfos":[{"color":"pink","material":{}}]}]})",
       "s.json: field 'itemsInfos[0].itemInfos[0].color' must be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, "
       "a])"},
      {R"({"itemsInfos":[{"itemInfos":[{"color":"#FF0000","material":"Materials/None"}]}]})",
       "s.json: field 'itemsInfos[0].itemInfos[0].material' names no material ('Materials/None')"},
      {R"({"itemsInfos":{}})", "s.json: field 'itemsInfos' must be an array"},
  };
  for (const auto& c : cases) {
    try {
      // The file name is only a label for the messages; the JSON comes from the string. A syntax
      // error in a case would throw the JSON library's own exception, which the handler below does
      // not catch, and so fail the test.
      Settings::FromJson("s.json", nlohmann::json::parse(c.json));
      // Reached only when the broken JSON was accepted; the loop then goes on to the remaining
      // cases.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const Engine::AssetError& e) {
      // The whole text is compared, so a change to the wording or to the field path has to be made
      // here too.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
