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
// zero changes nothing. The height starts as the coverage.
void CoverCells(const float* best, const float* second, int count, float low, float edgeScale, float seam,
                float* coverage, float* height) {
  for (int k = 0; k < count; ++k) {
    const float strongest = best[k], runnerUp = second[k];
    float cover = Clamp01((strongest - low) * edgeScale);
    cover = cover * cover * (3.f - 2.f * cover);
    const float seamed = cover * (1.f - Smoothstep(0.55f, 1.f, runnerUp / Max(strongest, kTiny)) * seam);
    const float thinned = cover > 0 ? seamed : cover;
    cover = runnerUp > low ? thinned : cover;
    coverage[k] = cover;
    height[k] = cover;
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

// Whether a cell shows: covered, or under a shadow that shows.
inline bool Shows(const float* coverage, const std::uint32_t* pixels, int i) {
  return coverage[i] > 0 || (pixels[i] >> 24) != 0;
}

// The light on one row of the height field: the diffuse share (`shade`) and the glossy
// highlight (`spec`) of each cell, from the slopes to its neighbours (`up` and `down` are the
// rows above and below, the row itself at the grid's edges). Every cell alike, so the loop runs
// on vector lanes; the edge cells take their own height in place of the missing neighbour.
void LightRow(const float* here, const float* up, const float* down, int width, float slope, float* shade, float* spec,
              float highlight) {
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
  if (width <= 0) return;
  light(0, here[0], here[std::min(1, width - 1)]);
  for (int i = 1; i < width - 1; ++i) light(i, here[i - 1], here[i + 1]);
  if (width > 1) light(width - 1, here[width - 2], here[width - 1]);
}
}  // namespace

void MetaballField::Reserve(std::size_t cells) {
  _reserved = std::max(_reserved, cells);
  for (int c = 0; c < _channels; ++c)
    if (_values[c].size() < cells) _values[c].resize(cells);
  for (auto* buffer : {&_strongest, &_runnerUp, &_coverage, &_height01, &_blurred, &_shade, &_spec, &_shadow})
    if (buffer->size() < cells) buffer->resize(cells);
  if (_owner.size() < cells) _owner.resize(cells);
  if (_pixelRow.size() < cells) _pixelRow.resize(cells);
}

void MetaballField::Begin(int width, int height) {
  _width = std::max(0, width);
  _height = std::max(0, height);
  _channels = 0;
}

int MetaballField::ChannelFor(Color color) {
  for (int c = 0; c < _channels; ++c)
    if (_colors[c] == color) return c;
  const std::size_t cells = static_cast<std::size_t>(_width) * _height;
  if (_channels < kMaxChannels) {
    const int c = _channels++;
    _colors[c] = color;
    // A channel takes its room when a colour first needs it, then keeps it.
    if (_values[c].size() < cells) _values[c].resize(std::max(cells, _reserved));
    std::fill_n(_values[c].begin(), cells, 0.f);
    return c;
  }
  int best = 0;
  for (int c = 1; c < _channels; ++c)
    if (ColorDistance(_colors[c], color) < ColorDistance(_colors[best], color)) best = c;
  return best;
}

void MetaballField::AddBlob(int channel, float x, float y, float radius) {
  AddBlobRows(channel, x, y, radius, 0, _height);
}

void MetaballField::AddBlobs(const Blob* blobs, int count) {
  // Bands of rows on the worker threads; each band adds every blob in order, so each cell sums
  // the same values in the same order as blob after blob would.
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    for (int k = 0; k < count; ++k)
      AddBlobRows(blobs[k].channel, blobs[k].x, blobs[k].y, blobs[k].radius, rowBegin, rowEnd);
  });
}

void MetaballField::AddBlobRows(int channel, float x, float y, float radius, int rowBegin, int rowEnd) {
  if (channel < 0 || channel >= _channels || radius <= 0) return;
  const int i0 = std::max(0, static_cast<int>(std::floor(x - radius))),
            i1 = std::min(_width - 1, static_cast<int>(std::ceil(x + radius)));
  const int j0 = std::max(rowBegin, static_cast<int>(std::floor(y - radius))),
            j1 = std::min(rowEnd - 1, static_cast<int>(std::ceil(y + radius)));
  const float inv = 1.f / (radius * radius);
  float* values = _values[channel].data();
  for (int j = j0; j <= j1; ++j) {
    const float dy = static_cast<float>(j) + 0.5f - y;
    const float rowLeft = 1.f - dy * dy * inv;
    if (rowLeft <= 0) continue;
    // Only the chord of the blob in this row, a cell wider on each side than the test below
    // needs; adding zero to a cell outside the blob leaves it as it was, so the loop needs no
    // branch.
    const float half = std::sqrt(rowLeft) * radius + 1.f;
    const int first = std::max(i0, static_cast<int>(std::floor(x - half)));
    const int last = std::min(i1, static_cast<int>(std::ceil(x + half)));
    float* row = values + static_cast<std::size_t>(j) * _width;
    for (int i = first; i <= last; ++i) {
      const float dx = static_cast<float>(i) + 0.5f - x;
      const float t = rowLeft - dx * dx * inv;
      row[i] += t > 0 ? t * t * t : 0.f;
    }
  }
}

float MetaballField::Value(int channel, int x, int y) const {
  if (channel < 0 || channel >= _channels || x < 0 || y < 0 || x >= _width || y >= _height) return 0.f;
  return _values[channel][static_cast<std::size_t>(y) * _width + x];
}

// The height is the coverage blurred by a box filter along rows, then along columns, with
// running sums (cells beyond the grid count as empty), twice: close to a Gaussian. Rows are
// blurred apart from each other, columns too (each range of columns slides its own part of the
// window), so both spread over the worker threads; the column pass slides a window of whole
// rows, so it reads memory in order.

void MetaballField::BlurRows(const float* in, float* out, int rowBegin, int rowEnd, int radius) const {
  const float inv = 1.f / static_cast<float>(2 * radius + 1);
  const std::size_t w = static_cast<std::size_t>(_width);
  for (int j = rowBegin; j < rowEnd; ++j) {
    const float* row = in + static_cast<std::size_t>(j) * w;
    float* dst = out + static_cast<std::size_t>(j) * w;
    float sum = 0;
    for (int i = 0; i < std::min(radius, _width); ++i) sum += row[i];
    for (int i = 0; i < _width; ++i) {
      if (i + radius < _width) sum += row[i + radius];
      if (i - radius - 1 >= 0) sum -= row[i - radius - 1];
      dst[i] = sum * inv;
    }
  }
}

void MetaballField::BlurColumns(const float* in, float* out, int columnBegin, int columnEnd, int radius, float texture,
                                float textureFrom, float textureTo) {
  const float inv = 1.f / static_cast<float>(2 * radius + 1);
  const std::size_t w = static_cast<std::size_t>(_width);
  const std::size_t c0 = static_cast<std::size_t>(columnBegin), c1 = static_cast<std::size_t>(columnEnd);
  float* acc = _scratch.data();
  const float* strongest = _strongest.data();
  std::fill(acc + c0, acc + c1, 0.f);
  for (int j = 0; j < std::min(radius, _height); ++j) {
    const float* row = in + static_cast<std::size_t>(j) * w;
    for (std::size_t i = c0; i < c1; ++i) acc[i] += row[i];
  }
  for (int j = 0; j < _height; ++j) {
    if (j + radius < _height) {
      const float* entering = in + static_cast<std::size_t>(j + radius) * w;
      for (std::size_t i = c0; i < c1; ++i) acc[i] += entering[i];
    }
    if (j - radius - 1 >= 0) {
      const float* gone = in + static_cast<std::size_t>(j - radius - 1) * w;
      for (std::size_t i = c0; i < c1; ++i) acc[i] -= gone[i];
    }
    float* dst = out + static_cast<std::size_t>(j) * w;
    if (texture > 0) {
      // The last round adds the trace of the blobs as it writes the height.
      const float* best = strongest + static_cast<std::size_t>(j) * w;
      for (std::size_t i = c0; i < c1; ++i)
        dst[i] = acc[i] * inv + texture * Smoothstep(textureFrom, textureTo, best[i]);
    } else {
      for (std::size_t i = c0; i < c1; ++i) dst[i] = acc[i] * inv;
    }
  }
}

void MetaballField::Resolve(const Look& look, std::uint8_t* rgba, int pitch) {
  const std::size_t cells = static_cast<std::size_t>(_width) * _height;
  if (cells == 0) return;
  if (_strongest.size() < cells) {
    _strongest.resize(cells);
    _runnerUp.resize(cells);
    _coverage.resize(cells);
    _height01.resize(cells);
    _blurred.resize(cells);
    _shade.resize(cells);
    _spec.resize(cells);
    _shadow.resize(cells);
    _owner.resize(cells);
    _pixelRow.resize(cells);
  }
  if (_scratch.size() < static_cast<std::size_t>(std::max(_width, _height))) _scratch.resize(std::max(_width, _height));
  if (_rowFirst.size() < static_cast<std::size_t>(_height)) {
    _rowFirst.resize(static_cast<std::size_t>(_height));
    _rowEnd.resize(static_cast<std::size_t>(_height));
  }
  const float low = look.threshold - look.edge, high = look.threshold + look.edge;

  // Pass 1: the strongest channel of every cell, the coverage of the surface (thinned where two
  // colours meet, so touching bodies keep a seam), and the faint relief of the blobs.
  // Cell by cell, so spread over the worker threads in ranges of whole rows.
  const std::size_t w = static_cast<std::size_t>(_width);
  const float edgeScale = 1.f / (high - low);
  const float seam = look.seam * 0.6f;
  const int blur = std::max(1, static_cast<int>(std::lround(look.blobRadius * look.bevel * 0.5f)));
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    const std::size_t k0 = static_cast<std::size_t>(rowBegin) * w, k1 = static_cast<std::size_t>(rowEnd) * w;
    float* best = _strongest.data();
    float* second = _runnerUp.data();
    std::int32_t* owner = _owner.data();
    std::fill(second + k0, second + k1, 0.f);
    std::fill(owner + k0, owner + k1, 0);
    if (_channels > 0)
      std::copy(_values[0].data() + k0, _values[0].data() + k1, best + k0);
    else
      std::fill(best + k0, best + k1, 0.f);
    for (int c = 1; c < _channels; ++c) {
      const float* v = _values[c].data();
      const std::int32_t channel = c;
      for (std::size_t k = k0; k < k1; ++k) {
        const float value = v[k], strongest = best[k], runnerUp = second[k];
        const std::int32_t was = owner[k];
        const bool stronger = value > strongest;
        second[k] = Max(runnerUp, stronger ? strongest : value);
        owner[k] = stronger ? channel : was;
        best[k] = stronger ? value : strongest;
      }
    }
    CoverCells(best + k0, second + k0, static_cast<int>(k1 - k0), low, edgeScale, seam, _coverage.data() + k0,
               _height01.data() + k0);
    BlurRows(_height01.data(), _blurred.data(), rowBegin, rowEnd, blur);
  });
  // The height: the coverage rounded off over the bevel (the first rows' blur ran with pass 1),
  // plus a trace of the blobs. The rounded coverage also makes the soft shadow.
  ParallelFor(_width, kColumnsPerRange, [&](int columnBegin, int columnEnd) {
    BlurColumns(_blurred.data(), _height01.data(), columnBegin, columnEnd, blur, 0.f, 0.f, 0.f);
  });
  ParallelFor(_height, kRowsPerRange,
              [&](int rowBegin, int rowEnd) { BlurRows(_height01.data(), _blurred.data(), rowBegin, rowEnd, blur); });
  ParallelFor(_width, kColumnsPerRange, [&](int columnBegin, int columnEnd) {
    BlurColumns(_blurred.data(), _height01.data(), columnBegin, columnEnd, blur, look.texture, look.threshold,
                look.threshold * 4.f);
  });
  const bool shadow = look.shadowAlpha > 0 && (look.shadowX != 0 || look.shadowY != 0);

  // Pass 2: colour, shading and alpha. A level top shows the body's own colour (the light's
  // share on it is 1); the lit rim is brighter, the far rim darker.
  const float slope = look.relief * look.blobRadius * 0.5f;  // central differences span two cells
  const float* h = _height01.data();
  // Row by row, each row's pixels apart from the others': spread over the worker threads. Each
  // row is lit in two loops: the slopes, normals and light of every cell on vector lanes, then
  // the pixels from them.
  Palette palette;
  for (int c = 0; c < kMaxChannels; ++c) {
    const Color color = c < _channels ? _colors[c] : Color{};
    palette.r[c] = color.r, palette.g[c] = color.g, palette.b[c] = color.b, palette.a[c] = color.a;
  }
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    std::uint32_t* pixelRow = _pixelRow.data() + static_cast<std::size_t>(rowBegin) * w;
    float* shadeRow = _shade.data() + static_cast<std::size_t>(rowBegin) * w;
    float* specRow = _spec.data() + static_cast<std::size_t>(rowBegin) * w;
    float* shadowRow = _shadow.data() + static_cast<std::size_t>(rowBegin) * w;
    for (int j = rowBegin; j < rowEnd; ++j) {
      const float* up = h + static_cast<std::size_t>(std::max(0, j - 1)) * w;
      const float* down = h + static_cast<std::size_t>(std::min(_height - 1, j + 1)) * w;
      const float* here = h + static_cast<std::size_t>(j) * w;
      LightRow(here, up, down, _width, slope, shadeRow, specRow, look.highlight);
      // The shadow under each cell: the rounded coverage of the cell up and left of it.
      const int shadowSource = j - look.shadowY;
      std::fill(shadowRow, shadowRow + w, 0.f);
      if (shadow && shadowSource >= 0 && shadowSource < _height) {
        const float* source = h + static_cast<std::size_t>(shadowSource) * w;
        const int from = std::max(0, look.shadowX), to = std::min(_width, _width + look.shadowX);
        for (int i = from; i < to; ++i) shadowRow[i] = Min(1.f, source[i - look.shadowX]) * look.shadowAlpha;
      }
      const float* coverage = _coverage.data() + static_cast<std::size_t>(j) * w;
      PixelRow(_owner.data() + static_cast<std::size_t>(j) * w, coverage, shadeRow, specRow, shadowRow, _width, palette,
               pixelRow);
      std::memcpy(rgba + static_cast<std::size_t>(j) * pitch, pixelRow, w * 4);
      // What shows of the row: only its transparent margins are looked at.
      int first = 0, end = _width;
      while (first < end && !Shows(coverage, pixelRow, first)) ++first;
      while (end > first && !Shows(coverage, pixelRow, end - 1)) --end;
      _rowFirst[static_cast<std::size_t>(j)] = std::min(first, end);
      _rowEnd[static_cast<std::size_t>(j)] = end;
      shadeRow += w, specRow += w, shadowRow += w, pixelRow += w;
    }
  });
}

}  // namespace Engine
