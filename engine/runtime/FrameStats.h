#pragma once
// The game thread's CPU time per frame, split by what it was spent on, for `--frame-stats FILE`
// and the windowed game's F3 overlay. CPU time of this thread only: waiting for the next frame,
// or for the GPU driver's own threads, does not count, so the figure is the work a slower CPU
// would have to do in the same frame.
//
//   FrameStats stats;            // records while it exists (the latest one made)
//   stats.BeginFrame();
//   { FramePartScope physics(FramePart::Physics); world.Step(); }
//   stats.EndFrame();
//   stats.Report();              // p50, p90, p99, max, mean and frames over 16.7 ms per part
//
// Parts nest: time inside an inner part counts to it alone (the liquid surface inside the
// render submit counts once, to the liquid surface). Time outside every part counts to Other.
// With no recorder alive a FramePartScope costs one load and a branch.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

enum class FramePart : std::uint8_t {
  Streams,       // the frame streams, routines, timers and tweens (what is not named below)
  Physics,       // the physics world's step
  Forces,        // the playfield's pair and bound passes
  Liquid,        // the liquid surface (field, shading, upload)
  Ui,            // the UI canvases: events and drawing
  RenderSubmit,  // the rest of drawing the frame
  Present,       // the window's present
  Other,         // the host: window events, the script
  Count
};
constexpr int kFramePartCount = static_cast<int>(FramePart::Count);
// Short names, as the report and the overlay show them ("streams", "physics", ...).
const char* FramePartName(FramePart part);

// One frame, in milliseconds.
struct FrameTimes {
  float total = 0;
  std::array<float, kFramePartCount> parts{};
};

// Order statistics of one series of frame times (milliseconds).
struct FrameTimeSummary {
  float p50 = 0, p90 = 0, p99 = 0, max = 0, mean = 0;
  int over = 0;  // frames above the budget
};

// Summarises `values`, sorting them in place (nearest-rank percentiles; `over` counts values
// above FrameStats::kBudgetMs).
FrameTimeSummary SummarizeFrameTimes(std::vector<float>& values);

class FrameStats {
 public:
  // A 60 Hz frame.
  static constexpr float kBudgetMs = 1000.f / 60.f;

  FrameStats();
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  // The recorder the scopes report to; null when none is alive.
  static FrameStats* Active() { return g_active; }

  void BeginFrame();
  void EndFrame();
  void Enter(FramePart part);
  void Leave();

  // Every frame since the recorder was made.
  const std::vector<FrameTimes>& Frames() const { return _frames; }
  // Frames [first, Frames().size()) summarised: one part, or the whole frame for part < 0.
  // `scratch` keeps its capacity, so a live read-out allocates nothing once warm.
  FrameTimeSummary Summarize(std::size_t first, int part, std::vector<float>& scratch) const;

  // The table of every part, as `--frame-stats` writes it.
  std::string Report() const;
  bool WriteReport(const std::filesystem::path& file, std::string* error) const;

 private:
  static inline FrameStats* g_active = nullptr;
  static constexpr int kMaxDepth = 16;
  std::int64_t Now() const;
  void Charge(std::int64_t now);

  std::vector<FrameTimes> _frames;
  std::array<std::int64_t, kFramePartCount> _current{};
  FramePart _stack[kMaxDepth]{};
  int _depth = 0;
  std::int64_t _frameStart = 0, _mark = 0;
  bool _inFrame = false;
  FrameStats* _previous = nullptr;
};

// Counts the time until the end of the scope to `part` (see FrameStats).
class FramePartScope {
 public:
  explicit FramePartScope(FramePart part) : _stats(FrameStats::Active()) {
    if (_stats) _stats->Enter(part);
  }
  ~FramePartScope() {
    if (_stats) _stats->Leave();
  }
  FramePartScope(const FramePartScope&) = delete;
  FramePartScope& operator=(const FramePartScope&) = delete;

 private:
  FrameStats* _stats;
};

}  // namespace Engine
