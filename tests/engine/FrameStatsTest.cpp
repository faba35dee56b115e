// Frame statistics: the summary's order statistics, parts that nest, and the recorder that the
// scopes report to.
#include <gtest/gtest.h>

#include <time.h>

#include <numeric>
#include <vector>

#include "engine/runtime/FrameStats.h"

using namespace Engine;

namespace {

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Keeps this thread busy for `ms` of its own CPU time, however loaded the machine.
void Burn(double ms) {
  const double start = ThreadCpuMs();
  volatile double sink = 0;
  while (ThreadCpuMs() - start < ms)
    for (int i = 0; i < 1000; ++i) sink = sink + i * 0.5;
}

}  // namespace

TEST(FrameStats, SummaryIsNearestRankOverTheFrames) {
  struct Case {
    std::vector<float> values;
    FrameTimeSummary expected;
  };
  std::vector<float> hundred(100);
  std::iota(hundred.begin(), hundred.end(), 1.f);  // 1 .. 100 ms
  const Case cases[] = {
      {{}, {0, 0, 0, 0, 0, 0}},
      {{4.f}, {4, 4, 4, 4, 4, 0}},
      {{20.f, 2.f, 3.f, 1.f}, {2, 20, 20, 20, 6.5f, 1}},
      {hundred, {50, 90, 99, 100, 50.5f, 84}},
  };
  for (const Case& c : cases) {
    std::vector<float> values = c.values;
    const FrameTimeSummary s = SummarizeFrameTimes(values);
    SCOPED_TRACE(testing::Message() << c.values.size() << " values");
    EXPECT_FLOAT_EQ(s.p50, c.expected.p50);
    EXPECT_FLOAT_EQ(s.p90, c.expected.p90);
    EXPECT_FLOAT_EQ(s.p99, c.expected.p99);
    EXPECT_FLOAT_EQ(s.max, c.expected.max);
    EXPECT_FLOAT_EQ(s.mean, c.expected.mean);
    EXPECT_EQ(s.over, c.expected.over);
  }
}

TEST(FrameStats, NestedPartsCountOnceAndThePartsMakeUpTheFrame) {
  FrameStats stats;
  stats.BeginFrame();
  {
    FramePartScope render(FramePart::RenderSubmit);
    {
      FramePartScope liquid(FramePart::Liquid);
      Burn(3);
    }
  }
  Burn(1);  // outside every part: the host's share
  stats.EndFrame();
  ASSERT_EQ(stats.Frames().size(), 1u);
  const FrameTimes& f = stats.Frames()[0];
  const auto part = [&](FramePart p) { return f.parts[static_cast<int>(p)]; };
  EXPECT_GT(part(FramePart::Liquid), 2.f);
  EXPECT_LT(part(FramePart::RenderSubmit), 1.f) << "the liquid's time is not counted to the render around it";
  EXPECT_GT(part(FramePart::Other), 0.5f);
  float sum = 0;
  for (const float v : f.parts) sum += v;
  EXPECT_NEAR(sum, f.total, 0.01f);
  EXPECT_NE(stats.Report().find("liquid"), std::string::npos);
}

TEST(FrameStats, ScopesReportToTheLatestLiveRecorderOnly) {
  EXPECT_EQ(FrameStats::Active(), nullptr);
  { FramePartScope nothing(FramePart::Physics); }  // no recorder: no effect
  FrameStats outer;
  {
    FrameStats inner;
    EXPECT_EQ(FrameStats::Active(), &inner);
  }
  EXPECT_EQ(FrameStats::Active(), &outer);
  // A scope outside a frame is not a frame.
  { FramePartScope physics(FramePart::Physics); }
  outer.EndFrame();
  EXPECT_TRUE(outer.Frames().empty());
}
