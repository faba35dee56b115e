#pragma once
// A metaball surface computed on the CPU. Blobs are added into one channel per colour on a
// grid of cells; Resolve turns the grid into RGBA pixels. A cell belongs to the surface where
// its strongest channel passes the threshold, so overlapping blobs of one colour melt into one
// body, while bodies of different colours stay apart (a dark seam where they touch). The
// surface is shaded as raised liquid: its height is the body's coverage blurred over a bevel
// width (so it rises smoothly from the rim and is level inside, with a faint trace of the
// blobs), lit from the top left, with a glossy highlight on the lit rim and a darker far rim.
// A soft shadow, offset, can be drawn into the same pixels under it.
//
// A blob of radius R adds (1 - r²/R²)³ at distance r < R: 1 at its centre, falling smoothly
// to 0. A lone blob's surface is a disc of radius R * sqrt(1 - threshold^(1/3)) (0.58 R at
// the default threshold); two blobs closer than about 1.1 R melt together.
//
// Grid coordinates: x to the right and y downwards, in cells, from the top-left corner of the
// grid; cell (i, j) has its centre at (i + 0.5, j + 0.5). Buffers only grow: after the first
// frames nothing is allocated. Resolve spreads its rows over a few worker threads; every cell is
// computed as it would be on one thread, so the pixels do not depend on them.
//
// Work only where the liquid is: each row keeps the span of columns its blobs reach, widened
// stage by stage as the blur and the shadow spread it, and each stage computes only its rows'
// spans. Every cell outside them gets exactly what computing it would give (a zero field, a
// transparent pixel), so the pixels are those of computing every cell, bit for bit.

#include <cstdint>
#include <vector>

#include "engine/runtime/Math.h"

namespace Engine {

class MetaballField {
 public:
  static constexpr int kMaxChannels = 8;

  // Columns [first, end) of a row (empty: first == end).
  struct Span {
    int first = 0, end = 0;
  };

  struct Look {
    float threshold = 0.3f;  // field value of the surface
    float edge = 0.05f;      // the edge fades in from threshold - edge to threshold + edge
    float seam = 0.45f;      // how much a seam between two colours darkens and thins them
    float relief = 1.f;      // steepness of the shading slopes
    float bevel = 0.6f;      // width of the rounded rim, in blob radii
    float texture = 0.1f;    // how much of the blobs' own relief shows inside a body
    float highlight = 0.6f;  // strength of the glossy highlight
    float blobRadius = 8.f;  // typical blob radius in cells: keeps the shading scale-free
    // A soft shadow of the surface falls this many cells right and down, this dark.
    int shadowX = 0, shadowY = 0;
    float shadowAlpha = 0.f;
  };

  // Makes room for grids of up to `cells` cells, so that frames of any size up to it allocate
  // nothing (a channel takes its room the first time a colour needs it).
  void Reserve(std::size_t cells);
  // Starts a frame of `width` x `height` cells, every channel empty.
  void Begin(int width, int height);
  int Width() const { return _width; }
  int Height() const { return _height; }
  int ChannelCount() const { return _channels; }

  // The channel of `color`, made on first use; once all channels are taken, the one whose
  // colour is nearest is shared.
  int ChannelFor(Color color);
  Color ChannelColor(int channel) const { return _colors[channel]; }

  // Adds a blob centred at (x, y) (grid coordinates) with radius `radius` cells.
  void AddBlob(int channel, float x, float y, float radius);
  struct Blob {
    int channel;
    float x, y, radius;
  };
  // Adds `count` blobs, the same as AddBlob for each in turn. Blobs are only listed here; the
  // next Resolve (or Value) adds them band of rows by band, on the worker threads
  // (engine/runtime/ParallelFor.h), each cell summing them in the order they came.
  void AddBlobs(const Blob* blobs, int count);
  // The field of `channel` at cell (x, y).
  float Value(int channel, int x, int y);

  // Computes every cell of the grid rather than only where the blobs reach: the same pixels,
  // more slowly (a reference to compare with).
  void SetEveryCell(bool everyCell) { _everyCell = everyCell; }

  // Writes Width() x Height() pixels, straight (not premultiplied) RGBA, top row first, rows
  // `pitch` bytes apart.
  void Resolve(const Look& look, std::uint8_t* rgba, int pitch);
  // After Resolve: the first and one past the last column of row `y` whose pixel is not fully
  // transparent (first == last for an empty row), so a caller can draw only what shows.
  int RowFirst(int y) const { return _rowFirst[static_cast<std::size_t>(y)]; }
  int RowEnd(int y) const { return _rowEnd[static_cast<std::size_t>(y)]; }

 private:
  int _width = 0, _height = 0;
  int _channels = 0;
  std::size_t _reserved = 0;
  Color _colors[kMaxChannels];
  std::vector<float> _values[kMaxChannels];
  bool _everyCell = false;
  // Work is spread over the worker threads in ranges of at least this many rows.
  static constexpr int kRowsPerRange = 8;

  // Blobs listed but not added yet.
  std::vector<Blob> _pending;
  // Each channel's span of each row, and the spans growing while blobs are added.
  std::vector<Span> _channelSpan[kMaxChannels], _grownSpan[kMaxChannels];
  // Adds the pending blobs to rows [rowBegin, rowEnd), first zeroing the cells their channels'
  // spans gain; `wholeRows` widens the spans to whole rows.
  void AddPendingRows(int rowBegin, int rowEnd, bool wholeRows);
  void AddPending();
  // Box filters of the height's blur, summing each cell's window in a fixed order, so that
  // cells beyond a span (zero) change no sum: the row `out` over `outSpan` from the cells of
  // the row `in` in `inSpan`, or from those of grid `in` in `inSpans` of the rows around row `j`.
  static void BlurRow(const float* in, Span inSpan, float* out, Span outSpan, int radius);
  void BlurColumn(const float* in, const Span* inSpans, float* out, Span outSpan, int j, int radius) const;

  // Per cell, each stage only inside its rows' spans (the part of a row the stage may have made
  // non-zero; every other cell of it is zero there): the field's strongest channel, its value
  // and the runner-up's, the coverage of the surface, the blur's steps and the height.
  std::vector<float> _strongest, _runnerUp, _coverage, _rowsBlurred, _columnsBlurred, _rowsBlurred2, _surfaceHeight;
  std::vector<Span> _valueSpan, _rowsSpan, _rows2Span, _heightSpan;
  // Per cell while shading: the light's diffuse share, the highlight, the shadow beneath.
  std::vector<float> _shade, _spec, _shadow;
  std::vector<std::int32_t> _owner;  // as wide as a float, so choosing it shares the vector lanes
  std::vector<std::uint32_t> _pixelRow;
  std::vector<int> _rowFirst, _rowEnd;
};

}  // namespace Engine
