// The liquid surface: a lone blob is a disc of the stated radius; blobs of one colour melt into
// one body when close and stay apart when far; bodies of two colours never melt and each keeps
// its colour; more colours than channels share the nearest channel.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/MetaballField.h"

using namespace Engine;

namespace {

class MetaballFieldTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;
  MetaballField field;
  MetaballField::Look look;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(kSize * kSize * 4);

  void Resolve() { field.Resolve(look, pixels.data(), kSize * 4); }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * kSize + x) * 4]; }
  int Alpha(int x, int y) const { return At(x, y)[3]; }
};

TEST_F(MetaballFieldTest, ALoneBlobIsADiscOfTheStatedRadius) {
  field.Begin(kSize, kSize);
  const float radius = 20.f;
  field.AddBlob(field.ChannelFor({1, 0, 0, 1}), 32, 32, radius);
  Resolve();
  const float surface = radius * std::sqrt(1.f - std::cbrt(look.threshold));  // 11.6 cells
  // Cell centres sit half a cell off the blob's centre.
  EXPECT_EQ(Alpha(32, 32), 255);
  EXPECT_EQ(Alpha(32 + static_cast<int>(surface) - 2, 32), 255);
  EXPECT_EQ(Alpha(32 + static_cast<int>(surface) + 2, 32), 0);
  EXPECT_EQ(Alpha(32, 32 - static_cast<int>(surface) - 2), 0);
}

TEST_F(MetaballFieldTest, CloseBlobsOfOneColourMeltAndFarOnesStayApart) {
  for (const float apart : {12.f, 26.f}) {
    field.Begin(kSize, kSize);
    const int c = field.ChannelFor({0, 0, 1, 1});
    field.AddBlob(c, 32 - apart / 2, 32, 10.f);
    field.AddBlob(c, 32 + apart / 2, 32, 10.f);
    Resolve();
    if (apart == 12.f)
      EXPECT_EQ(Alpha(32, 32), 255) << "no neck between blobs " << apart << " apart";
    else
      EXPECT_EQ(Alpha(32, 32), 0) << "blobs " << apart << " apart melted";
  }
}

TEST_F(MetaballFieldTest, TwoColoursKeepTheirOwnBodiesAndASeamBetween) {
  field.Begin(kSize, kSize);
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const int r = field.ChannelFor(red), g = field.ChannelFor(green);
  ASSERT_NE(r, g);
  EXPECT_EQ(field.ChannelFor(red), r);
  field.AddBlob(r, 25, 32, 14.f);
  field.AddBlob(g, 39, 32, 14.f);
  Resolve();
  // Each body in its own colour (shading may lighten or darken, never change the hue).
  EXPECT_GT(At(25, 32)[0], 100);
  EXPECT_LT(At(25, 32)[1], 40);
  EXPECT_GT(At(39, 32)[1], 100);
  EXPECT_LT(At(39, 32)[0], 40);
  // Where they meet, the seam is thinner than either body.
  EXPECT_LT(Alpha(32, 32), Alpha(25, 32));
  EXPECT_LT(Alpha(32, 32), Alpha(39, 32));
  // Red alone over the same place would have been solid: the colours did not melt.
  field.Begin(kSize, kSize);
  const int only = field.ChannelFor(red);
  field.AddBlob(only, 25, 32, 14.f);
  field.AddBlob(only, 39, 32, 14.f);
  Resolve();
  EXPECT_EQ(Alpha(32, 32), 255);
}

TEST_F(MetaballFieldTest, ExtraColoursShareTheNearestChannel) {
  field.Begin(8, 8);
  for (int c = 0; c < MetaballField::kMaxChannels; ++c)
    EXPECT_EQ(field.ChannelFor({static_cast<float>(c) / 10.f, 0, 0, 1}), c);
  EXPECT_EQ(field.ChannelFor({0.71f, 0, 0, 1}), 7);
  EXPECT_EQ(field.ChannelFor({0.02f, 0, 0, 1}), 0);
  EXPECT_EQ(field.ChannelCount(), MetaballField::kMaxChannels);
}

TEST_F(MetaballFieldTest, EveryFrameStartsEmpty) {
  field.Begin(kSize, kSize);
  field.AddBlob(field.ChannelFor({1, 1, 1, 1}), 32, 32, 10.f);
  EXPECT_GT(field.Value(0, 32, 32), 0.9f);
  field.Begin(kSize, kSize);
  field.ChannelFor({1, 1, 1, 1});
  EXPECT_EQ(field.Value(0, 32, 32), 0.f);
  Resolve();
  EXPECT_EQ(Alpha(32, 32), 0);
}

}  // namespace

TEST(MetaballFieldBlobs, ManyBlobsAtOnceMakeTheSameFieldAndPixelsAsOneAfterAnother) {
  // A settled-looking field: 200 blobs of four colours in a disc, overlapping their neighbours.
  constexpr int kSize = 160;
  const Color colours[4] = {{1, 0.35f, 0.37f, 1}, {1, 0.7f, 0, 1}, {0.18f, 0.77f, 0.71f, 1}, {0.24f, 0.49f, 0.85f, 1}};
  MetaballField one, all;
  one.Begin(kSize, kSize);
  all.Begin(kSize, kSize);
  std::vector<MetaballField::Blob> blobs;
  for (int i = 0; i < 200; ++i) {
    const float a = static_cast<float>(i) * 2.399963f, r = 5.2f * std::sqrt(static_cast<float>(i));
    const Color c = colours[(i / 13) % 4];
    const float x = 80 + r * std::cos(a), y = 80 + r * std::sin(a);
    one.AddBlob(one.ChannelFor(c), x, y, 11.f);
    blobs.push_back({all.ChannelFor(c), x, y, 11.f});
  }
  all.AddBlobs(blobs.data(), static_cast<int>(blobs.size()));
  int differing = 0;
  for (int c = 0; c < one.ChannelCount(); ++c)
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) differing += one.Value(c, x, y) == all.Value(c, x, y) ? 0 : 1;
  EXPECT_EQ(differing, 0);
  MetaballField::Look look;
  look.shadowX = 2, look.shadowY = 3, look.shadowAlpha = 0.3f;
  std::vector<std::uint8_t> a(kSize * kSize * 4), b(kSize * kSize * 4);
  one.Resolve(look, a.data(), kSize * 4);
  all.Resolve(look, b.data(), kSize * 4);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a[(80 * kSize + 80) * 4 + 3], 255) << "the middle of the field is covered";
}

namespace {

// A field worked out only where its blobs reach must give exactly the pixels, and the same
// visible part of each row, as one worked out over every cell of its grid.
struct Scene {
  const char* name;
  int width, height;
  // `count` blobs spiralling out from (cx, cy), `spread` cells apart (in a row to the right
  // when `inRow`), of `colours` colours.
  bool inRow;
  float cx, cy;
  int count;
  float spread, radius;
  int colours;
  int shadowX, shadowY;
  float threshold, edge;
  // The field is read (and so its blobs added) after the first `readAfter` blobs, more
  // blobs and a new colour coming after.
  int readAfter;
};

void PrintTo(const Scene& s, std::ostream* out) { *out << s.name; }

void Draw(MetaballField& field, const Scene& s, std::vector<std::uint8_t>& pixels) {
  const Color colours[5] = {{1, 0.35f, 0.37f, 1},
                            {1, 0.7f, 0, 1},
                            {0.18f, 0.77f, 0.71f, 1},
                            {0.24f, 0.49f, 0.85f, 1},
                            {0.5f, 0.2f, 0.9f, 0.8f}};
  field.Begin(s.width, s.height);
  std::vector<MetaballField::Blob> blobs;
  for (int i = 0; i < s.count; ++i) {
    if (i == s.readAfter) {
      field.AddBlobs(blobs.data(), static_cast<int>(blobs.size()));
      blobs.clear();
      field.Value(0, 0, 0);  // adds the blobs so far
    }
    const float a = static_cast<float>(i) * 2.399963f, r = s.spread * std::sqrt(static_cast<float>(i));
    const float x = s.inRow ? s.cx + s.spread * static_cast<float>(i) : s.cx + r * std::cos(a);
    const float y = s.inRow ? s.cy : s.cy + r * std::sin(a);
    const int colour = i >= s.readAfter ? (i / 7) % s.colours : (i / 7) % std::max(1, s.colours - 1);
    blobs.push_back({field.ChannelFor(colours[colour]), x, y, s.radius});
  }
  field.AddBlobs(blobs.data(), static_cast<int>(blobs.size()));
  MetaballField::Look look;
  look.blobRadius = s.radius;
  look.threshold = s.threshold, look.edge = s.edge;
  look.shadowX = s.shadowX, look.shadowY = s.shadowY, look.shadowAlpha = 0.3f;
  pixels.assign(static_cast<std::size_t>(s.width) * s.height * 4, 0xCD);
  field.Resolve(look, pixels.data(), s.width * 4);
}

class MetaballFieldSpans : public ::testing::TestWithParam<Scene> {};

TEST_P(MetaballFieldSpans, GiveThePixelsOfEveryCellComputed) {
  const Scene& s = GetParam();
  MetaballField trimmed, every;
  every.SetEveryCell(true);
  std::vector<std::uint8_t> a, b;
  // The trimmed field drew a larger frame before: nothing of it may show through.
  Draw(trimmed, {"before", s.width + 30, s.height + 20, false, 40, 40, 300, 4.f, 12.f, 4, 0, 0, 0.3f, 0.05f, 1000}, a);
  Draw(trimmed, s, a);
  Draw(every, s, b);
  int differing = 0;
  for (std::size_t k = 0; k < a.size(); ++k) differing += a[k] == b[k] ? 0 : 1;
  EXPECT_EQ(differing, 0) << "of " << a.size() << " bytes";
  int showing = 0;
  for (int y = 0; y < s.height; ++y) {
    ASSERT_EQ(trimmed.RowEnd(y) > trimmed.RowFirst(y), every.RowEnd(y) > every.RowFirst(y)) << "row " << y;
    if (every.RowEnd(y) <= every.RowFirst(y)) continue;
    ++showing;
    EXPECT_EQ(trimmed.RowFirst(y), every.RowFirst(y)) << "row " << y;
    EXPECT_EQ(trimmed.RowEnd(y), every.RowEnd(y)) << "row " << y;
  }
  EXPECT_GT(showing, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MetaballFieldSpans,
                         ::testing::Values(
                             // A body in the middle of wide empty margins, its shadow down and right.
                             Scene{"margins", 200, 260, false, 90, 120, 120, 4.f, 11.f, 4, 2, 3, 0.3f, 0.05f, 1000},
                             // Blobs past every edge of the grid, the shadow up and left.
                             Scene{"filled", 90, 70, false, 45, 35, 300, 3.5f, 12.f, 3, -3, -2, 0.3f, 0.05f, 1000},
                             // Three bodies apart in the same rows, no shadow; the field read after the first blob
                             // and another colour after.
                             Scene{"apart", 240, 120, true, 30, 60, 3, 80.f, 14.f, 3, 0, 0, 0.3f, 0.05f, 1},
                             Scene{"read halfway", 160, 160, false, 70, 90, 90, 4.5f, 10.f, 5, 1, 2, 0.3f, 0.05f, 40},
                             // Below the edge's reach even an empty cell shows: every cell is worked out.
                             Scene{"empty cells show", 80, 60, false, 40, 30, 20, 4.f, 8.f, 2, 2, 2, 0.04f, 0.05f,
                                   1000}),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

}  // namespace
