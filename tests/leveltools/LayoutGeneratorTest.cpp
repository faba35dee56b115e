// Candidate layouts: as many drops as asked, one blob per region (touching regions never share
// a colour, so none merge), no more colours than allowed, and the same seed gives the same
// layout.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "game/LevelTools/BlobGraph.h"
#include "game/LevelTools/FieldShape.h"
#include "game/LevelTools/LayoutGenerator.h"

namespace Tovik::Pigmora::LevelTools {
// Names a request in test output.
void PrintTo(const LayoutRequest& r, std::ostream* out) {
  *out << r.drops << " drops, " << r.regions << " regions, " << r.colours << " colours";
}
}  // namespace Tovik::Pigmora::LevelTools

using namespace Tovik::Pigmora;
using namespace Tovik::Pigmora::LevelTools;

namespace {

std::vector<FieldDrop> Field(const std::vector<DropInfo>& drops) {
  std::vector<FieldDrop> field;
  for (const DropInfo& drop : drops) field.push_back({drop.position, drop.colour});
  return field;
}

class Layouts : public ::testing::TestWithParam<LayoutRequest> {};

TEST_P(Layouts, HaveAtMostOneBlobPerRegionInTheColoursAllowed) {
  const LayoutRequest request = GetParam();
  bool oneBlobPerRegion = false;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const auto drops = LayoutGenerator::Make(request, seed);
    ASSERT_EQ(static_cast<int>(drops.size()), request.drops);
    const BlobGraph graph = BlobGraph::FromField(Field(drops), request.linkRadius);
    // A region every colour touches joins a neighbour's blob.
    EXPECT_GE(graph.Count(), 1) << "seed " << seed;
    EXPECT_LE(graph.Count(), request.regions) << "seed " << seed;
    oneBlobPerRegion = oneBlobPerRegion || graph.Count() == request.regions;
    std::set<int> colours;
    for (const DropInfo& drop : drops) {
      colours.insert(drop.colour);
      EXPECT_EQ(drop.colourSetNum, request.colourSet);
    }
    EXPECT_LE(static_cast<int>(colours.size()), request.colours);
    EXPECT_GE(*colours.begin(), 0);
  }
  EXPECT_TRUE(oneBlobPerRegion) << "some seed keeps every region a blob of its own";
}

INSTANTIATE_TEST_SUITE_P(Requests, Layouts,
                         ::testing::Values(LayoutRequest{60, 2, 2, 0.8f, 2.2f, 0},
                                           LayoutRequest{120, 5, 4, 0.8f, 2.2f, 0},
                                           LayoutRequest{180, 9, 4, 0.8f, 2.2f, 1}));

// Every shape, filled with one colour at a coarse and a fine liquid, holds exactly the drops
// asked and is one blob: its necks, joints and turns are wide enough to carry the colour wave.
TEST(LayoutGeneratorTest, EveryShapeHoldsItsDropsInOnePiece) {
  for (int index = 0; index < FieldShapes::kCount; ++index)
    for (const auto& [drops, spacing, link] : {std::tuple{100, 1.224f, 2.2f}, std::tuple{250, 0.857f, 1.54f}}) {
      const FieldShapeInfo& shape = FieldShapes::At(index);
      SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(drops) + " drops");
      LayoutRequest request{drops, 1, 1, spacing, link, 0};
      request.shape = shape.shape;
      request.middle = {0.f, -2.f};
      const auto layout = LayoutGenerator::Make(request, 1);
      ASSERT_EQ(static_cast<int>(layout.size()), drops);
      EXPECT_EQ(BlobGraph::FromField(Field(layout), link).Count(), 1);
    }
}

TEST(LayoutGeneratorTest, TheSameSeedGivesTheSameLayoutAndAnotherSeedAnother) {
  const LayoutRequest request{120, 5, 4, 0.8f, 2.2f, 0};
  const auto a = LayoutGenerator::Make(request, 7);
  EXPECT_EQ(a, LayoutGenerator::Make(request, 7));
  bool differs = false;
  for (std::uint32_t seed = 8; seed < 12 && !differs; ++seed) differs = LayoutGenerator::Make(request, seed) != a;
  EXPECT_TRUE(differs);
}

TEST(LayoutGeneratorTest, AnImpossibleRequestIsRefused) {
  EXPECT_THROW(LayoutGenerator::Make({10, 11, 3, 0.8f, 2.2f, 0}, 1), std::invalid_argument);
  EXPECT_THROW(LayoutGenerator::Make({10, 2, 0, 0.8f, 2.2f, 0}, 1), std::invalid_argument);
}

}  // namespace
