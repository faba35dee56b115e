#pragma once
// The F3 read-out: the game thread's CPU time per frame over the last two seconds (p50, p90,
// max, frames over 16.7 ms), whole and by part (engine/runtime/FrameStats.h), in the top-left
// corner above everything else. The text is made again twice a second, not every
// frame, so showing it costs one blit a frame.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/runtime/Subscription.h"

namespace Engine {

class FrameStats;
class RenderSystem;
class Texture;

class FrameStatsOverlay {
 public:
  // Frames summarised, and how often the text is made again.
  static constexpr std::size_t kWindowFrames = 120;
  static constexpr int kRefreshFrames = 30;

  explicit FrameStatsOverlay(RenderSystem& render);
  ~FrameStatsOverlay();
  FrameStatsOverlay(const FrameStatsOverlay&) = delete;
  FrameStatsOverlay& operator=(const FrameStatsOverlay&) = delete;

  bool Visible() const { return _visible; }
  void SetVisible(bool visible);
  // After each recorded frame: refreshes the text when due.
  void Update(const FrameStats& stats);

 private:
  void Refresh(const FrameStats& stats);

  RenderSystem& _render;
  bool _visible = false;
  int _untilRefresh = 0;
  std::shared_ptr<Texture> _text;
  std::vector<float> _scratch;
  Subscription _pass;
};

}  // namespace Engine
