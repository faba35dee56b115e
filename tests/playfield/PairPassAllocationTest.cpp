// The grid pair pass allocates nothing once its buffers have grown to the field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "playfield/Forces/PairPass.h"
#include "playfield/Layout/BlobLayout.h"

#include "tests/support/CountingOperatorNew.h"

namespace {

class CountingTarget : public IDropPairTarget {
 public:
  int pushes = 0;
  void Push(int, Engine::Vector2) override { ++pushes; }
  void Colorize(int, int, int) override {}
};

TEST(PairPassAllocationTest, GridPassAllocatesNothingFrameAfterFrame) {
  if (!TestSupport::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under a sanitizer";
  BlobLayout::Options options;
  options.count = 1000;
  DropPairData data;
  data.Resize(0);
  for (const auto& d : BlobLayout::Make(options)) {
    data.positions.push_back(d.position);
    data.colours.push_back(d.colour);
    data.colourSets.push_back(0);
    data.victims.push_back(-1);
  }
  const PairLaws laws = PairLaws::From({1, 2.25f}, 0.5f, {2.25f, 4.84f}, 1.0f);
  PairPass pass;
  CountingTarget target;
  pass.RunGrid(data, laws, true, target);  // buffers grow to the field
  const long before = TestSupport::AllocationCount();
  for (int frame = 0; frame < 20; ++frame) {
    // The field drifts and breathes a little, as a settled liquid does.
    for (auto& p : data.positions) p = p * (1.0f + 0.002f * ((frame % 5) - 2)) + Engine::Vector3{0.01f, -0.01f, 0};
    pass.RunGrid(data, laws, true, target);
  }
  EXPECT_EQ(TestSupport::AllocationCount() - before, 0);
  EXPECT_GT(target.pushes, 0);
}

}  // namespace
