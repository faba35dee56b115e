// Loops spread over the worker threads: every index once, whatever the count and grain, and
// loops started inside a loop.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "engine/runtime/ParallelFor.h"

using namespace Engine;

TEST(ParallelFor, CoversEveryIndexOnceInRangesThatDoNotOverlap) {
  struct Case {
    int count, grain;
  };
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{7, 8}, Case{9, 8}, Case{100, 1}, Case{1001, 16}, Case{5000, 3}}) {
    std::vector<std::atomic<int>> seen(static_cast<std::size_t>(c.count));
    std::atomic<int> badRanges{0};
    ParallelFor(c.count, c.grain, [&](int begin, int end) {
      if (begin >= end || begin < 0 || end > c.count) ++badRanges;
      for (int i = begin; i < end; ++i) ++seen[static_cast<std::size_t>(i)];
    });
    int wrong = 0;
    for (const auto& s : seen) wrong += s.load() == 1 ? 0 : 1;
    EXPECT_EQ(wrong, 0) << c.count << " indices, grain " << c.grain;
    EXPECT_EQ(badRanges.load(), 0);
  }
}

TEST(ParallelFor, ALoopInsideARangeRunsThereAndFinishes) {
  std::vector<std::atomic<int>> seen(64 * 64);
  ParallelFor(64, 1, [&](int begin, int end) {
    for (int row = begin; row < end; ++row)
      ParallelFor(64, 1, [&](int b, int e) {
        for (int i = b; i < e; ++i) ++seen[static_cast<std::size_t>(row * 64 + i)];
      });
  });
  int wrong = 0;
  for (const auto& s : seen) wrong += s.load() == 1 ? 0 : 1;
  EXPECT_EQ(wrong, 0);
  EXPECT_GE(ParallelThreads(), 1);
}
