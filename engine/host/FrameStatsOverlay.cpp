/*
 * Draws a small table of frame times over the picture. While visible, Update counts frames and now
 * and then calls Refresh, which summarises the recent frames, renders each cell as text and
 * composes them into one texture. The overlay pass only draws that texture, so the cost of text
 * rendering falls on refresh frames alone.
 */
#include "engine/host/FrameStatsOverlay.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Log.h"
#include "engine/ui/FontLibrary.h"

namespace Engine {

namespace {
// Above every other overlay (the UI canvases draw at lower orders).
constexpr int kOverlayOrder = 1 << 20;
constexpr int kFontPixels = 26;
constexpr int kPadding = 10;
constexpr int kColumnGap = 22;
constexpr int kColumns = 5;  // name, p50, p90, max, frames over the budget
constexpr float kMargin = 12.f;
}  // namespace

FrameStatsOverlay::FrameStatsOverlay(RenderSystem& render) : _render(render) {}

// The pass's callback captures this object, so it ends before the members it reads are gone.
FrameStatsOverlay::~FrameStatsOverlay() { _pass.Dispose(); }

void FrameStatsOverlay::SetVisible(bool visible) {
  if (visible == _visible) return;
  _visible = visible;
  // Zero makes the next Update refresh at once, so the table does not wait a full interval after
  // being shown.
  _untilRefresh = 0;
  if (!visible) {
    _pass.Dispose();
    _text.reset();
    return;
  }
  _pass = _render.AddOverlayPass(kOverlayOrder, [this](RenderContext& ctx) {
    if (!_text) return;
    const float w = static_cast<float>(_text->Width()), h = static_cast<float>(_text->Height());
    // The target's y runs upwards: in a 720-pixel-high target the table's top edge is at 708, and
    // a 100-pixel table is placed at y 608.
    const float top = static_cast<float>(ctx.TargetHeight()) - kMargin;
    ctx.DrawTexture(_text.get(), {kMargin, top - h, w, h}, {0, 0, 1, 1}, Color::White());
  });
}

void FrameStatsOverlay::Update(const FrameStats& stats) {
  if (!_visible || --_untilRefresh > 0) return;
  _untilRefresh = kRefreshFrames;
  Refresh(stats);
}

void FrameStatsOverlay::Refresh(const FrameStats& stats) {
  TTF_Font* font = nullptr;
  try {
    font = UI::FontLibrary::Get("Fonts/DejaVuSans", kFontPixels);
  } catch (const std::exception& e) {
    Log::Error(std::string("frame statistics overlay: ") + e.what());
    // Hiding the overlay also stops further attempts, so a missing font is logged once per showing
    // and not at every refresh.
    SetVisible(false);
    return;
  }
  const std::size_t count = stats.Frames().size();
  const std::size_t first = count > kWindowFrames ? count - kWindowFrames : 0;

  // The cells, row by row: a heading, the whole frame, then each part.
  std::vector<std::string> cells = {"CPU ms", "p50", "p90", "max", ">16.7"};
  char number[32];
  // Part -1 stands for the whole frame, which makes it row 1, straight below the heading.
  for (int part = -1; part < kFramePartCount; ++part) {
    const FrameTimeSummary s = stats.Summarize(first, part, _scratch);
    cells.emplace_back(part < 0 ? "frame" : FramePartName(static_cast<FramePart>(part)));
    for (const float v : {s.p50, s.p90, s.max}) {
      std::snprintf(number, sizeof number, "%.2f", static_cast<double>(v));
      cells.emplace_back(number);
    }
    cells.emplace_back(std::to_string(s.over));
  }
  const int rows = static_cast<int>(cells.size()) / kColumns;
  std::vector<SDL_Surface*> rendered(cells.size(), nullptr);
  int widths[kColumns] = {};
  const int lineHeight = TTF_FontLineSkip(font);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The whole frame's row stands out; a frame over the 60 Hz budget shows in red.
    const bool heading = i < kColumns;
    SDL_Color color = heading ? SDL_Color{170, 200, 255, 255} : SDL_Color{255, 255, 255, 255};
    // Cells 5 to 9 are the whole frame's row; only 6, 7 and 8, the three times, are tested, not
    // the name or the count. The value is read back from the cell's text, so it is compared as
    // rounded to two decimals.
    if (i / kColumns == 1 && i % kColumns > 0 && i % kColumns < kColumns - 1 &&
        std::atof(cells[i].c_str()) > FrameStats::kBudgetMs)
      color = {255, 110, 100, 255};
    rendered[i] = TTF_RenderUTF8_Blended(font, cells[i].c_str(), color);
    // Every cell is rendered before the panel is made, because its size depends on the widest cell
    // of each column. A cell that fails to render stays null and is left blank.
    if (rendered[i]) widths[i % kColumns] = std::max(widths[i % kColumns], rendered[i]->w);
  }
  // Padding and gaps come to 2 * 10 + 4 * 22 = 108 pixels, before the column widths are added.
  int width = 2 * kPadding + (kColumns - 1) * kColumnGap;
  for (const int w : widths) width += w;
  const int height = 2 * kPadding + rows * lineHeight;
  SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // Without a panel the previous texture stays in use, and the cell surfaces are still freed
  // below.
  if (panel) {
    SDL_FillRect(panel, nullptr, SDL_MapRGBA(panel->format, 0, 0, 0, 170));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!rendered[i]) continue;
      const int column = static_cast<int>(i % kColumns), row = static_cast<int>(i / kColumns);
      int x = kPadding;
      // With columns 60 and 40 wide, column 2 begins at 10 + 82 + 62 = 154.
      for (int c = 0; c < column; ++c) x += widths[c] + kColumnGap;
      // Names to the left, numbers to the right of their column.
      if (column > 0) x += widths[column] - rendered[i]->w;
      SDL_Rect at{x, kPadding + row * lineHeight, rendered[i]->w, rendered[i]->h};
      SDL_BlitSurface(rendered[i], nullptr, panel, &at);
    }
    _text = Texture::FromSurface(panel);
    SDL_FreeSurface(panel);
  }
  for (SDL_Surface* s : rendered)
    if (s) SDL_FreeSurface(s);
}

}  // namespace Engine
