/*
 * Checks where a font name leads: first to the assets root, then to the fonts that come with the
 * build, and otherwise to no font. Each test points Resources at a scratch folder, and TearDown
 * restores the shared root.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Resources;
namespace FontLibrary = Engine::UI::FontLibrary;

class FontLookupTest : public ::testing::Test {
 protected:
  void TearDown() override { Resources::SetRoot(PIGMORA_DEFAULT_ASSETS_DIR); }
  TestSupport::ScratchFolder assets;
};

TEST_F(FontLookupTest, AnAssetsRootWithoutFontsUsesTheFontsOfTheBuild) {
  Resources::SetRoot(assets.Path());
  const auto file = FontLibrary::Resolve("Fonts/DejaVuSans-Bold");
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, fs::path(PIGMORA_FONTS_DIR) / "Fonts" / "DejaVuSans-Bold.ttf");
  EXPECT_NE(FontLibrary::Get("Fonts/DejaVuSans-Bold", 24), nullptr);
}

TEST_F(FontLookupTest, AFontOfTheAssetsRootComesFirst) {
  fs::create_directories(assets / "Fonts");
  // The build has a font of this name too, so the result shows which place wins.
  fs::copy_file(fs::path(PIGMORA_FONTS_DIR) / "Fonts" / "DejaVuSans.ttf", assets / "Fonts" / "DejaVuSans.ttf");
  Resources::SetRoot(assets.Path());
  EXPECT_EQ(FontLibrary::Resolve("Fonts/DejaVuSans"), assets / "Fonts" / "DejaVuSans.ttf");
}

TEST_F(FontLookupTest, UnknownOrEscapingPathsAreNoFont) {
  Resources::SetRoot(assets.Path());
  EXPECT_FALSE(FontLibrary::Resolve("Fonts/Comic"));
  EXPECT_FALSE(FontLibrary::Resolve("../resources/Fonts/DejaVuSans"));
  // An absolute path is refused even though it names a real font once the ending is added.
  EXPECT_FALSE(FontLibrary::Resolve((fs::path(PIGMORA_FONTS_DIR) / "Fonts" / "DejaVuSans").string()));
  EXPECT_THROW(FontLibrary::Get("Fonts/Comic", 24), Engine::AssetError);
}

}  // namespace
