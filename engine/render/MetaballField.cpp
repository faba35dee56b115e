#include "engine/render/MetaballField.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstring>

#include "engine/runtime/ParallelFor.h"

namespace Engine {

namespace {
// std::min, std::max and std::clamp by value, with their exact results: the vectoriser turns a
// choice between values into lane selects, but not one between references.
inline float Min(float a, float b) { return b < a ? b : a; }
inline float Max(float a, float b) { return a < b ? b : a; }
inline float Clamp01(float v) { return v < 0.f ? 0.f : (1.f < v ? 1.f : v); }

float Smoothstep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.f + 0.5f); }
// For values already known not to be negative.
std::uint8_t PositiveByte(float v) { return static_cast<std::uint8_t>(Min(v, 1.f) * 255.f + 0.5f); }

float ColorDistance(Color a, Color b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The light comes from the top left and towards the viewer (y up); the highlight is halfway
// between it and the view direction.
constexpr float kLx = -0.45f, kLy = 0.55f, kLz = 0.70f;
const float kLightLength = std::sqrt(kLx * kLx + kLy * kLy + kLz * kLz);
const float kHx = kLx / kLightLength, kHy = kLy / kLightLength, kHz = kLz / kLightLength + 1.f;
const float kHalfLength = std::sqrt(kHx * kHx + kHy * kHy + kHz * kHz);

// Below any field value that matters: keeps a division defined where its result goes unused.
constexpr float kTiny = 1e-30f;

// The coverage of `count` cells from their strongest and runner-up field values: the edge fades
// in from `low`, and where the runner-up passes `low` too (two colours meet) it thins by
// `seam`. Without branches, so the loop runs on vector lanes: the seam's ratio is only used
// where the runner-up passes `low`, so the strongest is above it there and the guard against
// zero changes nothing.
void CoverCells(const float* best, const float* second, int count, float low, float edgeScale, float seam,
                float* coverage) {
  for (int k = 0; k < count; ++k) {
    const float strongest = best[k], runnerUp = second[k];
    float cover = Clamp01((strongest - low) * edgeScale);
    cover = cover * cover * (3.f - 2.f * cover);
    const float seamed = cover * (1.f - Smoothstep(0.55f, 1.f, runnerUp / Max(strongest, kTiny)) * seam);
    const float thinned = cover > 0 ? seamed : cover;
    cover = runnerUp > low ? thinned : cover;
    coverage[k] = cover;
  }
}

// The channels' colours, component by component, every channel filled.
struct Palette {
  float r[MetaballField::kMaxChannels], g[MetaballField::kMaxChannels], b[MetaballField::kMaxChannels],
      a[MetaballField::kMaxChannels];
};

// Bytes R, G, B, A in memory order (every platform the game runs on is little-endian).
static_assert(std::endian::native == std::endian::little);
inline std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  return std::uint32_t{r} | std::uint32_t{g} << 8 | std::uint32_t{b} << 16 | std::uint32_t{a} << 24;
}

// One row's pixels from each cell's channel, coverage, light and the shadow under it. Every cell
// alike, choosing between the results of both kinds, so the loop runs on vector lanes. A
// transparent cell without shadow keeps the body's colour: smooth filtering then fades the edge
// without a dark fringe.
void PixelRow(const std::int32_t* owner, const float* coverage, const float* shade, const float* spec,
              const float* shadow, int width, const Palette& palette, std::uint32_t* pixels) {
  for (int i = 0; i < width; ++i) {
    const int c = owner[i];
    const float br = palette.r[c], bg = palette.g[c], bb = palette.b[c], ba = palette.a[c];
    const float alpha = coverage[i], shade0 = shadow[i];
    // The body over its shadow.
    const float a = alpha * ba;
    const float over = a + shade0 * (1.f - a);
    const float total = shade0 > 0 ? over : a;
    const float own = shade0 > 0 ? a / Max(over, kTiny) : 1.f;
    const float lit = shade[i], gloss = spec[i];
    const std::uint32_t body = Pack(PositiveByte((br * lit + gloss) * own), PositiveByte((bg * lit + gloss) * own),
                                    PositiveByte((bb * lit + gloss) * own), PositiveByte(total));
    const std::uint32_t bare = shade0 > 0 ? Pack(0, 0, 0, Byte(shade0)) : Pack(Byte(br), Byte(bg), Byte(bb), 0);
    pixels[i] = alpha > 0 ? body : bare;
  }
}

// The pixels of `count` uncovered cells of channel 0 (no blob reaches them): the shadow under
// them, or the transparent colour of channel 0 (`bare`), as PixelRow makes them.
void BarePixels(const float* shadow, int count, std::uint32_t bare, std::uint32_t* pixels) {
  for (int i = 0; i < count; ++i) pixels[i] = shadow[i] > 0 ? Pack(0, 0, 0, Byte(shadow[i])) : bare;
}

// Writes `count` copies of `pixel` from `out` on, whatever its alignment.
void FillPixels(std::uint8_t* out, int count, std::uint32_t pixel) {
  for (int i = 0; i < count; ++i) std::memcpy(out + static_cast<std::size_t>(i) * 4, &pixel, 4);
}

using Span = MetaballField::Span;
bool Empty(Span s) { return s.first >= s.end; }
Span Hull(Span a, Span b) {
  return Empty(a) ? b : Empty(b) ? a : Span{std::min(a.first, b.first), std::max(a.end, b.end)};
}
// `s` widened by `by` columns on each side, within [0, width).
Span Widen(Span s, int by, int width) {
  return Empty(s) ? s : Span{std::max(0, s.first - by), std::min(width, s.end + by)};
}

// The light on cells [first, end) of a row of the height field: the diffuse share (`shade`) and
// the glossy highlight (`spec`) of each cell, from the slopes to its neighbours (`up` and `down` are the
// rows above and below, the row itself at the grid's edges). Every cell alike, so the loop runs
// on vector lanes; the edge cells take their own height in place of the missing neighbour.
void LightRow(const float* here, const float* up, const float* down, int width, int first, int end, float slope,
              float* shade, float* spec, float highlight) {
  const float lx = kLx / kLz, ly = kLy / kLz;
  const float hx = kHx / kHalfLength, hy = kHy / kHalfLength, hz = kHz / kHalfLength;
  const auto light = [&](int i, float left, float right) {
    const float gx = (right - left) * slope;
    const float gy = (up[i] - down[i]) * slope;  // rows run down, the light's y up
    const float nz = 1.f / std::sqrt(gx * gx + gy * gy + 1.f);
    const float nx = -gx * nz, ny = -gy * nz;
    shade[i] = 0.62f + 0.38f * Max(0.f, nx * lx + ny * ly + nz) - (1.f - nz) * 0.2f;
    float s = Max(0.f, nx * hx + ny * hy + nz * hz);
    s *= s, s *= s, s *= s, s *= s, s *= s;  // ^32
    spec[i] = s * highlight;
  };
  if (first >= end) return;
  int i = first;
  if (i == 0) light(0, here[0], here[std::min(1, width - 1)]), ++i;
  const int inner = end == width ? width - 1 : end;
  for (; i < inner; ++i) light(i, here[i - 1], here[i + 1]);
  if (end == width && width > 1 && i == width - 1) light(width - 1, here[width - 2], here[width - 1]);
}
// The cells a blob may reach: columns [first, end) of rows [rowFirst, rowEnd), a cell more on
// each side than its field needs.
struct Reach {
  int first, end, rowFirst, rowEnd;
};
inline Reach BlobReach(const MetaballField::Blob& b, int width, int height) {
  return {std::max(0, static_cast<int>(std::floor(b.x - b.radius))),
          std::min(width, static_cast<int>(std::ceil(b.x + b.radius)) + 1),
          std::max(0, static_cast<int>(std::floor(b.y - b.radius))),
          std::min(height, static_cast<int>(std::ceil(b.y + b.radius)) + 1)};
}
}  // namespace

void MetaballField::Reserve(std::size_t cells) {
  _reserved = std::max(_reserved, cells);
  for (int c = 0; c < _channels; ++c)
    if (_values[c].size() < cells) _values[c].resize(cells);
  for (auto* buffer : {&_strongest, &_runnerUp, &_coverage, &_rowsBlurred, &_columnsBlurred, &_rowsBlurred2,
                       &_surfaceHeight, &_shade, &_spec, &_shadow})
    if (buffer->size() < cells) buffer->resize(cells);
  if (_owner.size() < cells) _owner.resize(cells);
  if (_pixelRow.size() < cells) _pixelRow.resize(cells);
}

void MetaballField::Begin(int width, int height) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  _channels = 0;
  _pending.clear();
  const std::size_t rows = static_cast<std::size_t>(_height);
  if (_valueSpan.size() < rows) {
    for (auto* spans : {&_valueSpan, &_rowsSpan, &_rows2Span, &_heightSpan}) spans->resize(rows);
    for (int c = 0; c < kMaxChannels; ++c) _channelSpan[c].resize(rows), _grownSpan[c].resize(rows);
    _rowFirst.resize(rows);
    _rowEnd.resize(rows);
  }
  std::fill_n(_valueSpan.begin(), rows, Span{});
}

int MetaballField::ChannelFor(Color color) {
  for (int c = 0; c < _channels; ++c)
    if (_colors[c] == color) return c;
  const std::size_t cells = static_cast<std::size_t>(_width) * _height;
  if (_channels < kMaxChannels) {
    const int c = _channels++;
    _colors[c] = color;
    // A channel takes its room when a colour first needs it, then keeps it; its cells are
    // zeroed as blobs reach them.
    if (_values[c].size() < cells) _values[c].resize(std::max(cells, _reserved));
    std::fill_n(_channelSpan[c].begin(), _height, Span{});
    return c;
  }
  int best = 0;
  for (int c = 1; c < _channels; ++c)
    if (ColorDistance(_colors[c], color) < ColorDistance(_colors[best], color)) best = c;
  return best;
}

void MetaballField::AddBlob(int channel, float x, float y, float radius) {
  if (channel < 0 || channel >= _channels || !(radius > 0)) return;
  _pending.push_back({channel, x, y, radius});
}

void MetaballField::AddBlobs(const Blob* blobs, int count) {
  for (int k = 0; k < count; ++k) AddBlob(blobs[k].channel, blobs[k].x, blobs[k].y, blobs[k].radius);
}

void MetaballField::AddPendingRows(int rowBegin, int rowEnd, bool wholeRows) {
  if (_pending.empty() && !wholeRows) return;
  // First the spans each channel's rows grow to, and their new cells zeroed ...
  for (int c = 0; c < _channels; ++c)
    for (int j = rowBegin; j < rowEnd; ++j)
      _grownSpan[c][static_cast<std::size_t>(j)] =
          wholeRows ? Span{0, _width} : _channelSpan[c][static_cast<std::size_t>(j)];
  for (const Blob& b : _pending) {
    const Reach reach = BlobReach(b, _width, _height);
    std::vector<Span>& grown = _grownSpan[b.channel];
    for (int j = std::max(rowBegin, reach.rowFirst); j < std::min(rowEnd, reach.rowEnd); ++j)
      grown[static_cast<std::size_t>(j)] = Hull(grown[static_cast<std::size_t>(j)], {reach.first, reach.end});
  }
  for (int j = rowBegin; j < rowEnd; ++j) {
    const std::size_t row = static_cast<std::size_t>(j) * _width;
    Span all = wholeRows ? Span{0, _width} : Span{};
    for (int c = 0; c < _channels; ++c) {
      const Span was = _channelSpan[c][static_cast<std::size_t>(j)], grown = _grownSpan[c][static_cast<std::size_t>(j)];
      float* values = _values[c].data() + row;
      if (Empty(was)) {
        std::fill(values + grown.first, values + grown.end, 0.f);
      } else {
        std::fill(values + grown.first, values + was.first, 0.f);
        std::fill(values + was.end, values + grown.end, 0.f);
      }
      _channelSpan[c][static_cast<std::size_t>(j)] = grown;
      all = Hull(all, grown);
    }
    _valueSpan[static_cast<std::size_t>(j)] = all;
  }
  // ... then the blobs, in order, so each cell sums the same values in the same order as blob
  // after blob would. Adding zero to a cell outside the blob leaves it as it was, so the loop
  // over the chord needs no branch.
  for (const Blob& pending : _pending) {
    const Blob b = pending;  // a copy: the cells written below cannot be its fields
    const Reach reach = BlobReach(b, _width, _height);
    const float inv = 1.f / (b.radius * b.radius);
    float* values = _values[b.channel].data();
    for (int j = std::max(rowBegin, reach.rowFirst); j < std::min(rowEnd, reach.rowEnd); ++j) {
      const float dy = static_cast<float>(j) + 0.5f - b.y;
      const float rowLeft = 1.f - dy * dy * inv;
      if (rowLeft <= 0) continue;
      // Only the chord of the blob in this row, a cell wider on each side than the test below
      // needs.
      const float half = std::sqrt(rowLeft) * b.radius + 1.f;
      const int first = std::max(reach.first, static_cast<int>(std::floor(b.x - half)));
      const int last = std::min(reach.end - 1, static_cast<int>(std::ceil(b.x + half)));
      float* row = values + static_cast<std::size_t>(j) * _width;
      for (int i = first; i <= last; ++i) {
        const float dx = static_cast<float>(i) + 0.5f - b.x;
        const float t = rowLeft - dx * dx * inv;
        row[i] += t > 0 ? t * t * t : 0.f;
      }
    }
  }
}

void MetaballField::AddPending() {
  if (_pending.empty()) return;
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) { AddPendingRows(rowBegin, rowEnd, false); });
  _pending.clear();
}

float MetaballField::Value(int channel, int x, int y) {
  if (channel < 0 || channel >= _channels || x < 0 || y < 0 || x >= _width || y >= _height) return 0.f;
  AddPending();
  const Span s = _channelSpan[channel][static_cast<std::size_t>(y)];
  return x >= s.first && x < s.end ? _values[channel][static_cast<std::size_t>(y) * _width + x] : 0.f;
}

// The height is the coverage blurred by a box filter along rows, then along columns (cells
// beyond the grid count as empty), twice: close to a Gaussian. Each cell sums its window in
// order, left to right or top to bottom, so a cell's sum does not depend on how much of the
// row around it is computed, and where the window holds nothing the sum is exactly zero (a
// running sum would leave rounding dust there). Each pass adds the window's cells one offset
// at a time over the whole span, on vector lanes.

void MetaballField::BlurRow(const float* in, Span inSpan, float* out, Span outSpan, int radius) {
  const float inv = 1.f / static_cast<float>(2 * radius + 1);
  const float* __restrict src = in;
  float* __restrict dst = out;
  std::fill(dst + outSpan.first, dst + outSpan.end, 0.f);
  for (int d = -radius; d <= radius; ++d) {
    const int from = std::max(outSpan.first, inSpan.first - d), to = std::min(outSpan.end, inSpan.end - d);
    for (int i = from; i < to; ++i) dst[i] += src[i + d];
  }
  for (int i = outSpan.first; i < outSpan.end; ++i) dst[i] *= inv;
}

void MetaballField::BlurColumn(const float* in, const Span* inSpans, float* out, Span outSpan, int j,
                               int radius) const {
  const float inv = 1.f / static_cast<float>(2 * radius + 1);
  float* __restrict dst = out;
  std::fill(dst + outSpan.first, dst + outSpan.end, 0.f);
  for (int k = std::max(0, j - radius); k <= std::min(_height - 1, j + radius); ++k) {
    const Span s = inSpans[k];
    const float* __restrict src = in + static_cast<std::size_t>(k) * _width;
    for (int i = std::max(s.first, outSpan.first); i < std::min(s.end, outSpan.end); ++i) dst[i] += src[i];
  }
  for (int i = outSpan.first; i < outSpan.end; ++i) dst[i] *= inv;
}

void MetaballField::Resolve(const Look& look, std::uint8_t* rgba, int pitch) {
  const std::size_t cells = static_cast<std::size_t>(_width) * _height;
  if (cells == 0) return;
  if (_strongest.size() < cells) Reserve(cells);
  const float low = look.threshold - look.edge, high = look.threshold + look.edge;
  const std::size_t w = static_cast<std::size_t>(_width);
  const float edgeScale = 1.f / (high - low);
  const float seam = look.seam * 0.6f;
  const int blur = std::max(1, static_cast<int>(std::lround(look.blobRadius * look.bevel * 0.5f)));
  const float textureFrom = look.threshold, textureTo = look.threshold * 4.f;
  const auto texture = [&](float strongest) { return look.texture * Smoothstep(textureFrom, textureTo, strongest); };
  // Only where an empty cell comes out as nothing may the stages skip the empty cells.
  float emptyCover = 0;
  const float zero = 0;
  CoverCells(&zero, &zero, 1, low, edgeScale, seam, &emptyCover);
  const bool wholeRows = _everyCell || emptyCover != 0 || (look.texture > 0 && texture(0) != 0);
  const auto window = [&](const std::vector<Span>& spans, int j) {
    Span hull;
    for (int k = std::max(0, j - blur); k <= std::min(_height - 1, j + blur); ++k)
      hull = Hull(hull, spans[static_cast<std::size_t>(k)]);
    return hull;
  };

  // Pass 1, row by row: the blobs added, the strongest channel of every cell, the coverage of
  // the surface (thinned where two colours meet, so touching bodies keep a seam), and the
  // first blur along the row.
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    AddPendingRows(rowBegin, rowEnd, wholeRows);
    for (int j = rowBegin; j < rowEnd; ++j) {
      const Span s = _valueSpan[static_cast<std::size_t>(j)];
      const std::size_t k0 = j * w + s.first;
      const int n = s.end - s.first;
      float* best = _strongest.data() + k0;
      std::int32_t* owner = _owner.data() + k0;
      // The runner-up is only needed for the row's coverage: one row's room per range of rows
      // (its first), kept in the cache.
      float* second = _runnerUp.data() + static_cast<std::size_t>(rowBegin) * w + s.first;
      std::fill(second, second + n, 0.f);
      std::fill(owner, owner + n, 0);
      std::fill(best, best + n, 0.f);
      // Each channel over its own span: beyond it the channel is zero, which would change
      // nothing (the values are never negative).
      for (int c = 0; c < _channels; ++c) {
        const Span own = _channelSpan[c][static_cast<std::size_t>(j)];
        if (Empty(own)) continue;
        const float* v = _values[c].data() + k0;
        const std::int32_t channel = c;
        if (c == 0) {
          std::copy(v + (own.first - s.first), v + (own.end - s.first), best + (own.first - s.first));
          continue;
        }
        for (int k = own.first - s.first; k < own.end - s.first; ++k) {
          const float value = v[k], strongest = best[k], runnerUp = second[k];
          const std::int32_t was = owner[k];
          const bool stronger = value > strongest;
          second[k] = Max(runnerUp, stronger ? strongest : value);
          owner[k] = stronger ? channel : was;
          best[k] = stronger ? value : strongest;
        }
      }
      CoverCells(best, second, n, low, edgeScale, seam, _coverage.data() + k0);
      const Span blurred = Widen(s, blur, _width);
      _rowsSpan[static_cast<std::size_t>(j)] = blurred;
      BlurRow(_coverage.data() + j * w, s, _rowsBlurred.data() + j * w, blurred, blur);
    }
  });
  _pending.clear();
  // The height: the coverage rounded off over the bevel, plus a trace of the blobs. The
  // rounded coverage also makes the soft shadow. A row's column blur is blurred along the row
  // at once.
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    for (int j = rowBegin; j < rowEnd; ++j) {
      const Span columns = window(_rowsSpan, j);
      // The column blur of a row is only needed for its row blur: one row's room per range.
      float* columnsBlurred = _columnsBlurred.data() + rowBegin * w;
      BlurColumn(_rowsBlurred.data(), _rowsSpan.data(), columnsBlurred, columns, j, blur);
      const Span rows = Widen(columns, blur, _width);
      _rows2Span[static_cast<std::size_t>(j)] = rows;
      BlurRow(columnsBlurred, columns, _rowsBlurred2.data() + j * w, rows, blur);
    }
  });
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    for (int j = rowBegin; j < rowEnd; ++j) {
      const Span columns = window(_rows2Span, j);
      _heightSpan[static_cast<std::size_t>(j)] = columns;
      BlurColumn(_rowsBlurred2.data(), _rows2Span.data(), _surfaceHeight.data() + j * w, columns, j, blur);
      if (!(look.texture > 0)) continue;
      // The trace of the blobs, where there are any (elsewhere it is nothing).
      const Span s = _valueSpan[static_cast<std::size_t>(j)];
      float* h = _surfaceHeight.data() + j * w;
      const float* best = _strongest.data() + j * w;
      for (int i = s.first; i < s.end; ++i) h[i] += texture(best[i]);
    }
  });
  const bool shadow = look.shadowAlpha > 0 && (look.shadowX != 0 || look.shadowY != 0);

  // Pass 2: colour, shading and alpha. A level top shows the body's own colour (the light's
  // share on it is 1); the lit rim is brighter, the far rim darker.
  const float slope = look.relief * look.blobRadius * 0.5f;  // central differences span two cells
  const float* h = _surfaceHeight.data();
  // Row by row, each row's pixels apart from the others': spread over the worker threads. Each
  // row is lit in two loops: the slopes, normals and light of every covered cell on vector
  // lanes, then the pixels from them.
  Palette palette;
  for (int c = 0; c < kMaxChannels; ++c) {
    const Color color = c < _channels ? _colors[c] : Color{};
    palette.r[c] = color.r, palette.g[c] = color.g, palette.b[c] = color.b, palette.a[c] = color.a;
  }
  // A cell no blob or shadow reaches: transparent, in channel 0's colour.
  const std::uint32_t bare = Pack(Byte(palette.r[0]), Byte(palette.g[0]), Byte(palette.b[0]), 0);
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    for (int j = rowBegin; j < rowEnd; ++j) {
      const std::size_t row = j * w;
      // The light, shadow and pixels of a row are the row's alone: one row's room per range of
      // rows (its first), kept in the cache.
      const std::size_t slot = static_cast<std::size_t>(rowBegin) * w;
      std::uint32_t* pixelRow = _pixelRow.data() + slot;
      float* shadeRow = _shade.data() + slot;
      float* specRow = _spec.data() + slot;
      float* shadowRow = _shadow.data() + slot;
      Span covered = _valueSpan[static_cast<std::size_t>(j)];
      const float* up = h + static_cast<std::size_t>(std::max(0, j - 1)) * w;
      const float* down = h + static_cast<std::size_t>(std::min(_height - 1, j + 1)) * w;
      LightRow(h + row, up, down, _width, covered.first, covered.end, slope, shadeRow, specRow, look.highlight);
      // The shadow under each cell: the rounded coverage of the cell up and left of it.
      const int shadowSource = j - look.shadowY;
      Span shaded;
      if (shadow && shadowSource >= 0 && shadowSource < _height) {
        const Span source = _heightSpan[static_cast<std::size_t>(shadowSource)];
        if (!Empty(source))
          shaded = {std::max(std::max(0, look.shadowX), source.first + look.shadowX),
                    std::min(std::min(_width, _width + look.shadowX), source.end + look.shadowX)};
      }
      // The pixels drawn: the covered cells (in the middle) and the shadowed ones around them.
      const Span drawn = Hull(covered, shaded);
      if (Empty(covered)) covered = {drawn.first, drawn.first};
      std::fill(shadowRow + drawn.first, shadowRow + drawn.end, 0.f);
      if (!Empty(shaded)) {
        const float* source = h + static_cast<std::size_t>(shadowSource) * w;
        for (int i = shaded.first; i < shaded.end; ++i)
          shadowRow[i] = Min(1.f, source[i - look.shadowX]) * look.shadowAlpha;
      }
      const float* coverage = _coverage.data() + row;
      BarePixels(shadowRow + drawn.first, covered.first - drawn.first, bare, pixelRow + drawn.first);
      PixelRow(_owner.data() + row + covered.first, coverage + covered.first, shadeRow + covered.first,
               specRow + covered.first, shadowRow + covered.first, covered.end - covered.first, palette,
               pixelRow + covered.first);
      BarePixels(shadowRow + covered.end, drawn.end - covered.end, bare, pixelRow + covered.end);
      std::uint8_t* out = rgba + static_cast<std::size_t>(j) * pitch;
      FillPixels(out, drawn.first, bare);
      std::memcpy(out + static_cast<std::size_t>(drawn.first) * 4, pixelRow + drawn.first,
                  static_cast<std::size_t>(drawn.end - drawn.first) * 4);
      FillPixels(out + static_cast<std::size_t>(drawn.end) * 4, _width - drawn.end, bare);
      // What shows of the row: covered, or under a shadow that shows; only its transparent
      // margins are looked at.
      const auto shows = [&](int i) {
        return (i >= covered.first && i < covered.end && coverage[i] > 0) || (pixelRow[i] >> 24) != 0;
      };
      int first = drawn.first, end = drawn.end;
      while (first < end && !shows(first)) ++first;
      while (end > first && !shows(end - 1)) --end;
      _rowFirst[static_cast<std::size_t>(j)] = first;
      _rowEnd[static_cast<std::size_t>(j)] = end;
    }
  });
}

}  // namespace Engine
