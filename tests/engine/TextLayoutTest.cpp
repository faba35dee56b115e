/*
 * Checks how text is split into lines and how its size is chosen for a rectangle. Most tests first
 * measure a text on one unlimited line and build the rectangle from that width, so their line
 * breaks follow from the font's real measurements rather than from fixed pixel numbers. A layout
 * then reports its lines, its size, whether it fits and whether a word was cut. The last part
 * feeds hand-made lines to the word-break check, with no font involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Resources.h"
#include "engine/ui/TextLayout.h"

namespace {

using Engine::UI::BreaksInsideWord;
using Engine::UI::LayOutText;
using Engine::UI::TextLayout;
using Engine::UI::TextLayoutRequest;
using Engine::UI::TextLine;

constexpr const char* kBold = "Fonts/DejaVuSans-Bold";

std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> texts;
  for (const TextLine& line : layout.lines) texts.push_back(line.text);
  return texts;
}

// The width of `text` on one line at `size` (a rectangle far larger than any text).
int WidthOf(const std::string& text, int size) {
  // The request is filled by position: text, font, size, wrap, best fit, smallest size, width,
  // height, scale. Several neighbours share a type or convert silently, so a swapped pair would
  // still compile.
  return LayOutText({text, kBold, size, false, false, 1, 1e6f, 1e6f, 1}).Width();
}

TEST(TextLayout, LinesBreakAtSpacesToTheRectanglesWidth) {
  const std::string text = "ВЕСЕЛКОВИЙ ВИР ДУЖЕ ДОВГИЙ";
  // Two units wider than the first two words: they fit on one line, but a third word does not.
  const float box = static_cast<float>(WidthOf("ВЕСЕЛКОВИЙ ВИР", 40)) + 2;
  const TextLayout layout = LayOutText({text, kBold, 40, true, false, 1, box, 400, 1});
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"ВЕСЕЛКОВИЙ ВИР", "ДУЖЕ ДОВГИЙ"}));
  EXPECT_TRUE(layout.fits);
  EXPECT_FALSE(layout.brokeWord);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, box) << line.text;
  // Two lines are higher than one, less than twice a line's gap apart.
  const int one = LayOutText({"ВИР", kBold, 40, true, false, 1, box, 400, 1}).height;
  EXPECT_GT(layout.height, one);
  EXPECT_LE(layout.height, 2 * one + 1);
}

TEST(TextLayout, AWordLongerThanTheLineStaysWholeAndOverflows) {
  const int word = WidthOf("REGENBOGENRAUSCH", 40);
  // At 0.6 of the word's width there is no space to break at, so the layout must overflow and say
  // so through `fits` instead of cutting the word.
  const float box = static_cast<float>(word) * 0.6f;
  const TextLayout layout = LayOutText({"REGENBOGENRAUSCH", kBold, 40, true, false, 1, box, 200, 1});
  EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"REGENBOGENRAUSCH"});
  EXPECT_EQ(layout.Width(), word);
  EXPECT_FALSE(layout.fits);
  EXPECT_FALSE(layout.brokeWord);
  EXPECT_EQ(layout.fontSize, 40);
}

TEST(TextLayout, BestFitChoosesTheLargestSizeThatFits) {
  const float box = static_cast<float>(WidthOf("REGENBOGENRAUSCH", 40)) * 0.6f;
  const TextLayout layout = LayOutText({"REGENBOGENRAUSCH", kBold, 40, true, true, 10, box, 200, 1});
  EXPECT_TRUE(layout.fits);
  EXPECT_EQ(LineTexts(layout), std::vector<std::string>{"REGENBOGENRAUSCH"});
  EXPECT_LT(layout.fontSize, 40);
  // Width grows roughly with size, so 0.6 of the width allows about 40 * 0.6 = 24; 22 leaves room
  // for uneven glyph widths.
  EXPECT_GE(layout.fontSize, 22);  // about 0.6 of the size asked for
  // One size larger, with best fit off, must not fit. This proves the chosen size is the largest
  // and not merely one that fits.
  EXPECT_FALSE(LayOutText({"REGENBOGENRAUSCH", kBold, layout.fontSize + 1, true, false, 1, box, 200, 1}).fits);
}

TEST(TextLayout, BestFitShrinksUntilTheLinesFitTheHeightToo) {
  const std::string text = "Keine Züge mehr? Tippe hier für zwei weitere!";
  const TextLayout asked = LayOutText({text, kBold, 48, true, false, 1, 500, 120, 1});
  // If the text already fitted at 48, shrinking would not be tested at all, so the test stops
  // here.
  ASSERT_FALSE(asked.fits) << "more lines than the rectangle holds";
  const TextLayout fitted = LayOutText({text, kBold, 48, true, true, 12, 500, 120, 1});
  EXPECT_TRUE(fitted.fits);
  EXPECT_LE(fitted.height, 120);
  EXPECT_LE(fitted.Width(), 500);
  EXPECT_FALSE(fitted.brokeWord);
  // Joined puts one character between lines. The byte count stays equal only if each break took
  // the place of exactly one space.
  EXPECT_EQ(fitted.Joined().size(), text.size()) << "only spaces became line breaks";
}

TEST(TextLayout, BestFitKeepsTheSizeAskedForWhenItFitsAndStopsAtTheFloor) {
  EXPECT_EQ(LayOutText({"GRATIS", kBold, 40, false, true, 10, 800, 100, 1}).fontSize, 40);
  const float box = static_cast<float>(WidthOf("КОНФІДЕНЦІЙНОСТІ", 40)) * 0.5f;
  // Half the width would need a size near 20, below the floor of 30, so the result stays at 30 and
  // is reported as not fitting.
  const TextLayout floor = LayOutText({"КОНФІДЕНЦІЙНОСТІ", kBold, 40, true, true, 30, box, 200, 1});
  EXPECT_EQ(floor.fontSize, 30);
  EXPECT_FALSE(floor.fits);
  EXPECT_FALSE(floor.brokeWord);
}

TEST(TextLayout, SizesAreInCanvasUnitsAndGlyphsInPixels) {
  const TextLayout layout = LayOutText({"MENU", kBold, 40, false, false, 1, 400, 100, 0.5f});
  EXPECT_EQ(layout.fontSize, 40);
  // Size 40 at scale 0.5 is drawn at 20 pixels, and the width below is that of 20-pixel glyphs,
  // still in pixels.
  EXPECT_EQ(layout.pixelSize, 20);
  EXPECT_NEAR(layout.Width(), WidthOf("MENU", 20), 0);
}

TEST(TextLayout, TheTextsOwnLineBreaksStay) {
  const TextLayout layout = LayOutText({"ONE\nTWO THREE", kBold, 30, false, false, 1, 1000, 400, 1});
  // Wrapping is off in this request, yet the newline still starts a new line.
  EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"ONE", "TWO THREE"}));
  EXPECT_FALSE(layout.brokeWord);
  // Empty text gives no lines, not one empty line, and fits even a rectangle of zero size.
  const TextLayout empty = LayOutText({"", kBold, 30, true, true, 10, 0, 0, 1});
  EXPECT_TRUE(empty.lines.empty());
  EXPECT_TRUE(empty.fits);
}

struct BreakCase {
  const char* name;
  std::vector<std::string> lines;
  bool insideWord;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BreakCase. Failures then show the case's name instead of raw bytes.
void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class BreaksInsideWordTest : public ::testing::TestWithParam<BreakCase> {};

// Each break may use up one space or newline of "AB CD\nEF"; a break anywhere else is inside a
// word.
TEST_P(BreaksInsideWordTest, OfAB_CD_EF) {
  std::vector<TextLine> lines;
  for (const std::string& text : GetParam().lines) lines.push_back({text, 0});
  EXPECT_EQ(BreaksInsideWord("AB CD\nEF", lines), GetParam().insideWord);
}

// The last two cases do not reproduce the source text at all, and such a mismatch also counts as
// broken. Names become part of the test name, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(TextLayout, BreaksInsideWordTest,
                         ::testing::Values(BreakCase{"AtTheLineBreakOnly", {"AB CD", "EF"}, false},
                                           BreakCase{"AtTheSpaceToo", {"AB", "CD", "EF"}, false},
                                           BreakCase{"InsideTheFirstWord", {"A", "B CD", "EF"}, true},
                                           BreakCase{"InsideTheSecondWord", {"AB C", "D", "EF"}, true},
                                           BreakCase{"TextLeftOut", {"AB CD"}, true},
                                           BreakCase{"OtherText", {"AB CD", "EG"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
