#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "playfield/Forces/PairPass.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// Records every effect of a pass, in order, with the impulses' exact bits.
class RecordingTarget : public IDropPairTarget {
 public:
  struct Call {
    char kind;
    int drop;
    std::uint32_t x, y;  // impulse bits, or colour and colour set
    bool operator==(const Call&) const = default;
  };
  std::vector<Call> calls;
  int pushes = 0, colorizes = 0;

  void Push(int drop, Vector2 impulse) override {
    std::uint32_t x, y;
    std::memcpy(&x, &impulse.x, 4);
    std::memcpy(&y, &impulse.y, 4);
    calls.push_back({'P', drop, x, y});
    ++pushes;
  }
  void Colorize(int drop, int colour, int colourSet) override {
    calls.push_back({'C', drop, static_cast<std::uint32_t>(colour), static_cast<std::uint32_t>(colourSet)});
    ++colorizes;
  }
};

const PairLaws kLaws = PairLaws::From({1, 2.25f}, 0.5f, {2.25f, 4.84f}, 1.0f);

DropPairData RandomField(int count, float spread, int colours, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-spread, spread);
  std::uniform_int_distribution<int> colour(0, colours - 1);
  std::uniform_int_distribution<int> victim(-1, colours - 1);
  DropPairData d;
  d.Resize(count);
  for (int i = 0; i < count; ++i) {
    d.positions[i] = {pos(rng), pos(rng), 0};
    d.colours[i] = colour(rng);
    d.colourSets[i] = i % 3;
    d.victims[i] = victim(rng);
  }
  return d;
}

void ExpectSameEffects(DropPairData field, bool colorize) {
  DropPairData literalData = field, gridData = field;
  RecordingTarget literal, grid;
  PairPass pass;
  pass.RunLiteral(literalData, kLaws, colorize, literal);
  pass.RunGrid(gridData, kLaws, colorize, grid);
  ASSERT_GT(literal.pushes, 0);
  ASSERT_EQ(literal.calls.size(), grid.calls.size());
  for (std::size_t k = 0; k < literal.calls.size(); ++k) ASSERT_EQ(literal.calls[k], grid.calls[k]) << "call " << k;
  EXPECT_EQ(literalData.colours, gridData.colours);
  EXPECT_EQ(literalData.colourSets, gridData.colourSets);
}

TEST(PairPassTest, GridPassDoesWhatTheLiteralPassDoesInItsOrder) {
  // Dense, sparse, and a field where the colour wave recolours many drops in one pass.
  ExpectSameEffects(RandomField(400, 8, 4, 1), true);
  ExpectSameEffects(RandomField(300, 40, 3, 2), true);
  ExpectSameEffects(RandomField(500, 6, 2, 3), true);
  ExpectSameEffects(RandomField(400, 8, 4, 4), false);
}

TEST(PairPassTest, GridPassMatchesForDropsOnOnePointAndOnCellBorders) {
  DropPairData d;
  d.Resize(0);
  // Drops stacked on one point and on a lattice spaced exactly the largest outer radius,
  // so that pairs sit right at the radius and right at cell borders.
  for (int k = 0; k < 5; ++k) {
    d.positions.push_back({0.5f, 0.5f, 0});
    d.colours.push_back(k % 2);
    d.colourSets.push_back(0);
    d.victims.push_back(1 - k % 2);
  }
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      d.positions.push_back({x * 2.2f, y * 1.5f, 0});
      d.colours.push_back((x + y) % 3);
      d.colourSets.push_back(0);
      d.victims.push_back((x * y) % 3);
    }
  ExpectSameEffects(d, true);
}

TEST(PairPassTest, FarStrayDropsAndNonFiniteOnesFallBackToTheSameResult) {
  DropPairData d = RandomField(200, 5, 3, 7);
  d.positions[10] = {9.0e4f, -9.0e4f, 0};  // a huge but valid grid: cells grow
  ExpectSameEffects(d, true);
  d.positions[20] = {std::nanf(""), 0, 0};
  d.positions[30] = {3.0e6f, 0, 0};
  ExpectSameEffects(d, true);
}

TEST(PairPassTest, GridPassMatchesWhenDropsAreHeapedOnOneSpot) {
  // So many pairs that the grid gives up collecting them at once and serves drop by drop.
  DropPairData d = RandomField(300, 10, 3, 11);
  for (int i = 0; i < 200; ++i) d.positions[i] = {0.01f * (i % 7), 0.01f * (i % 5), 0};
  ExpectSameEffects(d, true);
}

TEST(PairPassTest, ColourWaveRecolouringChangesTheLawOfLaterPairs) {
  // Drop 2 carries colour 0 and sits between drops 0 and 1 of colour 0, both within the
  // different-colour radius. Drop 0 takes its colour at pair (2,0); pair (2,1) follows.
  DropPairData d;
  d.Resize(3);
  d.positions = {{-1.8f, 0, 0}, {1.8f, 0, 0}, {0, 0, 0}};
  d.colours = {0, 0, 5};
  d.colourSets = {0, 0, 2};
  d.victims = {-1, -1, 0};
  RecordingTarget t;
  PairPass pass;
  pass.RunGrid(d, kLaws, true, t);
  EXPECT_EQ(d.colours, (std::vector<int>{5, 5, 5}));
  EXPECT_EQ(d.colourSets, (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(t.colorizes, 2);
  // Drops 0 and 1 are 3.6 apart, beyond both outer radii: only the two pairs with drop 2 push.
  EXPECT_EQ(t.pushes, 4);
}

TEST(PairPassTest, NothingSpreadsWhileColouringIsOff) {
  DropPairData d = RandomField(300, 6, 2, 9);
  const auto before = d.colours;
  RecordingTarget t;
  PairPass pass;
  pass.RunGrid(d, kLaws, false, t);
  EXPECT_EQ(t.colorizes, 0);
  EXPECT_EQ(d.colours, before);
}

}  // namespace
