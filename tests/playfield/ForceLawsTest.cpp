/*
 * Checks the force formulas on their own, with no liquid or frames: the push between two drops,
 * the choice between two laws by colour, the inward push at the round bound and the size of that
 * bound. The pair and bound pushes run from tables whose rows hold the inputs, whether a push is
 * expected and its vector. Radii go in squared, so expected values are worked out from squared
 * distances.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "playfield/Forces/ForceLaws.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// The push is the one `a` receives from its partner `b`. `expected` is read only when `pushes` is
// true.
struct PairCase {
  const char* name;
  float innerSqr, outerSqr, force;
  Vector3 a, b;
  bool pushes;
  Vector2 expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a case fails.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PairPushTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairPushTest, PushFollowsTheSquaredDistance) {
  const PairCase& c = GetParam();
  // A law that returned true without writing its result would leave 99 here and fail the
  // comparisons below.
  Vector2 push{99, 99};
  const bool pushed = ForceLaws::PairPush(c.a, c.b, {c.innerSqr, c.outerSqr, c.force}, push);
  ASSERT_EQ(pushed, c.pushes);
  if (!c.pushes) return;
  // In the depth row, 0.6² + 0.8² is 1, the inner square, so the full 0.5 applies and x gets 0.5 *
  // 0.6 = 0.3.
  EXPECT_NEAR(push.x, c.expected.x, 1e-6f);
  EXPECT_NEAR(push.y, c.expected.y, 1e-6f);
}

// Same-colour defaults: inner 1, outer 1.5 (squares 1 and 2.25), strength 0.5.
INSTANTIATE_TEST_SUITE_P(
    Laws, PairPushTest,
    ::testing::Values(
        PairCase{"InsideInnerGetsFullForce", 1, 2.25f, 0.5f, {0.5f, 0, 0}, {0, 0, 0}, true, {0.5f, 0}},
        PairCase{"PushPointsFromPartnerToDrop", 1, 2.25f, 0.5f, {0, 0, 0}, {0, 0.3f, 0}, true, {0, -0.5f}},
        // Half way in squared distance between the radii: half the force.
        PairCase{"BetweenFallsLinearlyInSquaredDistance",
                 1,
                 2.25f,
                 0.5f,
                 {std::sqrt(1.625f), 0, 0},
                 {0, 0, 0},
                 true,
                 {0.25f, 0}},
        PairCase{"ExactlyAtOuterRadiusNothing", 1, 2.25f, 0.5f, {1.5f, 0, 0}, {0, 0, 0}, false, {}},
        PairCase{"BeyondOuterRadiusNothing", 1, 2.25f, 0.5f, {0, 1.6f, 0}, {0, 0, 0}, false, {}},
        PairCase{"EqualRadiiFullForceJustInside", 2.25f, 2.25f, 1.0f, {1.49f, 0, 0}, {0, 0, 0}, true, {1.0f, 0}},
        PairCase{"EqualRadiiNothingAtTheRadius", 2.25f, 2.25f, 1.0f, {1.5f, 0, 0}, {0, 0, 0}, false, {}},
        // The direction of a zero vector is zero: the pair counts as close but pushes nothing.
        PairCase{"TwoDropsAtOnePointZeroPush", 1, 2.25f, 0.5f, {0.2f, 0.3f, 0}, {0.2f, 0.3f, 0}, true, {0, 0}},
        // Distance is measured in 3D; the push keeps x and y only.
        PairCase{"DepthCountsInDistanceNotInPush", 1, 2.25f, 0.5f, {0.6f, 0, 0.8f}, {0, 0, 0}, true, {0.3f, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairLawsTest, EqualColourIndicesUseTheRepelLawWhateverTheColourSet) {
  const PairLaws laws = PairLaws::From({1, 2.25f}, 0.5f, {2.25f, 4.84f}, 1);
  // Comparing addresses shows which law was picked, which equal numbers could not.
  EXPECT_EQ(&laws.For(3, 3), &laws.same);
  EXPECT_EQ(&laws.For(3, 2), &laws.foe);
  EXPECT_FLOAT_EQ(laws.LargestOuterSqr(), 4.84f);
}

struct BoundCase {
  const char* name;
  Vector3 position;
  bool pushes;
  Vector2 expected;
};

void PrintTo(const BoundCase& c, std::ostream* os) { *os << c.name; }

class BoundPushTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(BoundPushTest, ConstantInwardPushOutsideTheCircleOnly) {
  // The centre is off the origin, so a push aimed at the origin would fail. At x = 3.01 the
  // squared distance is 2.01² = 4.0401, just over 4, and the full 0.75 applies.
  const BoundCase& c = GetParam();
  Vector2 push{99, 99};
  // Circle of radius 2 around (1, 1), bound force 0.75.
  const bool pushed = ForceLaws::BoundPush(c.position, {1, 1, 0}, 4.0f, 0.75f, push);
  ASSERT_EQ(pushed, c.pushes);
  if (!c.pushes) return;
  EXPECT_NEAR(push.x, c.expected.x, 1e-6f);
  EXPECT_NEAR(push.y, c.expected.y, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Bound, BoundPushTest,
                         ::testing::Values(BoundCase{"Centre", {1, 1, 0}, false, {}},
                                           BoundCase{"InsideNearTheEdge", {2.99f, 1, 0}, false, {}},
                                           BoundCase{"ExactlyOnTheCircle", {3, 1, 0}, false, {}},
                                           BoundCase{"JustOutsideFullForce", {3.01f, 1, 0}, true, {-0.75f, 0}},
                                           BoundCase{"FarOutsideSameForce", {1, -40, 0}, true, {0, 0.75f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoundRadiusTest, CircleAreaIsDropCountOverDensity) {
  // 200 drops at density 0.8 need an area of 250, so the squared radius is about 79.58.
  const float r2 = ForceLaws::SquaredBoundRadius(200, 0.8f);
  EXPECT_NEAR(3.1415927f * r2, 200 / 0.8f, 1e-3f);
}

}  // namespace
