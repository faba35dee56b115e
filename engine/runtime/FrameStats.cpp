/*
 * Splits the thread's time among nested parts with a single running mark: each Enter, Leave and
 * EndFrame charges the time since the mark to the part on top of the stack, then moves the mark.
 * BeginFrame zeroes the totals and EndFrame stores them as one FrameTimes in milliseconds. The
 * summaries and the report are worked out from those stored frames only when asked for.
 */
#include "engine/runtime/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#if defined(__unix__) || defined(__APPLE__)
#include <time.h>
#endif
#include <chrono>

namespace Engine {

namespace {
// Indexed by FramePart, so the order must follow the enum; the assert below checks only the number
// of names.
constexpr const char* kPartNames[] = {"streams", "physics", "forces", "liquid", "ui", "render", "present", "other"};
static_assert(sizeof(kPartNames) / sizeof(kPartNames[0]) == kFramePartCount);

float Milliseconds(std::int64_t nanoseconds) { return static_cast<float>(static_cast<double>(nanoseconds) * 1e-6); }

// Nearest rank: the smallest value that at least `fraction` of the series does not exceed.
float Percentile(const std::vector<float>& sorted, double fraction) {
  // The series must be sorted and not empty, as n - 1 would wrap at 0. For 5 values and 0.50, the
  // rank is ceil(2.5) = 3, which is index 2, the middle one.
  const std::size_t n = sorted.size();
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(n)));
  return sorted[std::min(n - 1, rank == 0 ? 0 : rank - 1)];
}
}  // namespace

const char* FramePartName(FramePart part) {
  const int i = static_cast<int>(part);
  return i >= 0 && i < kFramePartCount ? kPartNames[i] : "?";
}

FrameStats::FrameStats() : _previous(g_active) {
  // Room for 16384 frames, about four and a half minutes at 60 a second, before the vector has to
  // grow while recording.
  _frames.reserve(1 << 14);
  g_active = this;
}

FrameStats::~FrameStats() {
  if (g_active == this) g_active = _previous;
}

std::int64_t FrameStats::Now() const {
#if defined(CLOCK_THREAD_CPUTIME_ID) && !defined(__EMSCRIPTEN__)
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
#else
  // No per-thread clock: the browser's page runs the game on one thread anyway.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
#endif
}

void FrameStats::Charge(std::int64_t now) {
  // If Render is entered at 2 ms, Liquid at 5 and left at 9, Render gets 3 ms, Liquid 4, and
  // Render goes on from 9.
  const FramePart part = _depth > 0 ? _stack[_depth - 1] : FramePart::Other;
  _current[static_cast<int>(part)] += now - _mark;
  _mark = now;
}

void FrameStats::BeginFrame() {
  // This also drops whatever was charged between frames. The part stack is kept, so a scope open
  // across the boundary goes on counting.
  _current.fill(0);
  _frameStart = _mark = Now();
  _inFrame = true;
}

void FrameStats::EndFrame() {
  if (!_inFrame) return;
  const std::int64_t now = Now();
  Charge(now);
  FrameTimes times;
  times.total = Milliseconds(now - _frameStart);
  for (int p = 0; p < kFramePartCount; ++p) times.parts[p] = Milliseconds(_current[p]);
  _frames.push_back(times);
  _inFrame = false;
}

void FrameStats::Enter(FramePart part) {
  // Charged before the push, so the time up to now goes to the outer part; Leave likewise charges
  // before its pop.
  Charge(Now());
  // Deeper than any real nesting: count to the innermost part kept.
  if (_depth < kMaxDepth) _stack[_depth] = part;
  ++_depth;
}

void FrameStats::Leave() {
  if (_depth == 0) return;
  Charge(Now());
  --_depth;
}

FrameTimeSummary FrameStats::Summarize(std::size_t first, int part, std::vector<float>& values) const {
  values.clear();
  // A `first` at or past the end leaves the list empty, which gives a summary of zeros.
  for (std::size_t i = first; i < _frames.size(); ++i)
    values.push_back(part < 0 ? _frames[i].total : _frames[i].parts[static_cast<std::size_t>(part)]);
  return SummarizeFrameTimes(values);
}

FrameTimeSummary SummarizeFrameTimes(std::vector<float>& values) {
  FrameTimeSummary s;
  if (values.empty()) return s;
  double sum = 0;
  for (const float v : values) {
    sum += v;
    if (v > FrameStats::kBudgetMs) ++s.over;
  }
  // Percentile and the maximum both rely on this order; the caller's values stay sorted
  // afterwards.
  std::sort(values.begin(), values.end());
  s.p50 = Percentile(values, 0.50);
  s.p90 = Percentile(values, 0.90);
  s.p99 = Percentile(values, 0.99);
  s.max = values.back();
  s.mean = static_cast<float>(sum / static_cast<double>(values.size()));
  return s;
}

std::string FrameStats::Report() const {
  std::string out = "game thread CPU time per frame, " + std::to_string(_frames.size()) + " frames (ms)\n";
  char line[160];
  std::snprintf(line, sizeof line, "%-9s %8s %8s %8s %8s %8s %10s\n", "part", "p50", "p90", "p99", "max", "mean",
                "over16.7");
  out += line;
  std::vector<float> scratch;
  // -1 is the whole frame. Each row is sorted on its own, so the parts' percentiles need not add
  // up to the frame's.
  for (int part = -1; part < kFramePartCount; ++part) {
    const FrameTimeSummary s = Summarize(0, part, scratch);
    std::snprintf(line, sizeof line, "%-9s %8.3f %8.3f %8.3f %8.3f %8.3f %10d\n",
                  part < 0 ? "frame" : FramePartName(static_cast<FramePart>(part)), s.p50, s.p90, s.p99, s.max, s.mean,
                  s.over);
    out += line;
  }
  return out;
}

bool FrameStats::WriteReport(const std::filesystem::path& file, std::string* error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << Report();
  // Closed before the test because buffered text may be written only now, and a full disk would
  // show up here.
  out.close();
  if (!out) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace Engine
