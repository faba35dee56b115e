// Loops spread over the worker threads: every index once, whatever the count and grain, and
// loops started inside a loop.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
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

// Loops handed out back to back reach the workers while they still watch for the next one, and
// loops after a pause reach them asleep: every index of every loop once, either way.
TEST(ParallelFor, LoopsBackToBackAndAfterAPauseEachCoverEveryIndex) {
  std::vector<int> seen(256);
  for (int round = 0; round < 3; ++round) {
    for (int loop = 0; loop < 500; ++loop) {
      ParallelFor(static_cast<int>(seen.size()), 8, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ++seen[static_cast<std::size_t>(i)];
      });
    }
    // Longer than the workers watch before they sleep.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  int wrong = 0;
  for (int s : seen) wrong += s == 1500 ? 0 : 1;
  EXPECT_EQ(wrong, 0);
}

// Two threads starting loops at once: one runs its loop alone on its own thread, and both
// finish with every index once.
TEST(ParallelFor, LoopsFromTwoThreadsAtOnceBothFinish) {
  constexpr int kLoops = 300, kCount = 512;
  std::vector<std::atomic<int>> seen(2 * kCount);
  auto run = [&](int half) {
    for (int loop = 0; loop < kLoops; ++loop)
      ParallelFor(kCount, 4, [&](int begin, int end) {
        for (int i = begin; i < end; ++i) ++seen[static_cast<std::size_t>(half * kCount + i)];
      });
  };
  std::thread other(run, 1);
  run(0);
  other.join();
  int wrong = 0;
  for (const auto& s : seen) wrong += s.load() == kLoops ? 0 : 1;
  EXPECT_EQ(wrong, 0);
}
