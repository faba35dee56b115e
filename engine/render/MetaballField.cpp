#include "engine/render/MetaballField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/runtime/ParallelFor.h"

namespace Engine {

namespace {
float Smoothstep(float e0, float e1, float x) {
  const float t = Mathf::Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.f - 2.f * t);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }
// For values already known not to be negative.
std::uint8_t PositiveByte(float v) { return static_cast<std::uint8_t>(std::min(v, 1.f) * 255.f + 0.5f); }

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
}  // namespace

void MetaballField::Reserve(std::size_t cells) {
  _reserved = std::max(_reserved, cells);
  for (int c = 0; c < _channels; ++c)
    if (_values[c].size() < cells) _values[c].resize(cells);
  for (auto* buffer : {&_strongest, &_runnerUp, &_coverage, &_height01, &_blurred})
    if (buffer->size() < cells) buffer->resize(cells);
  if (_owner.size() < cells) _owner.resize(cells);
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
    float* row = values + static_cast<std::size_t>(j) * _width;
    for (int i = i0; i <= i1; ++i) {
      const float dx = static_cast<float>(i) + 0.5f - x;
      const float t = rowLeft - dx * dx * inv;
      if (t > 0) row[i] += t * t * t;
    }
  }
}

float MetaballField::Value(int channel, int x, int y) const {
  if (channel < 0 || channel >= _channels || x < 0 || y < 0 || x >= _width || y >= _height) return 0.f;
  return _values[channel][static_cast<std::size_t>(y) * _width + x];
}

void MetaballField::Blur(std::vector<float>& values, int radius) {
  // A box filter along rows, then along columns, with running sums; cells beyond the grid count
  // as empty. Two rounds of it come close to a Gaussian. The column pass slides a window of
  // whole rows, so it reads memory in order.
  const float inv = 1.f / static_cast<float>(2 * radius + 1);
  const std::size_t w = static_cast<std::size_t>(_width);
  float* acc = _scratch.data();
  float* out = _blurred.data();
  // Rows are blurred apart from each other, columns too (each range of columns slides its own
  // part of the window): both spread over the worker threads.
  for (int round = 0; round < 2; ++round) {
    ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
      for (int j = rowBegin; j < rowEnd; ++j) {
        const float* row = values.data() + static_cast<std::size_t>(j) * w;
        float* dst = out + static_cast<std::size_t>(j) * w;
        float sum = 0;
        for (int i = 0; i < std::min(radius, _width); ++i) sum += row[i];
        for (int i = 0; i < _width; ++i) {
          if (i + radius < _width) sum += row[i + radius];
          if (i - radius - 1 >= 0) sum -= row[i - radius - 1];
          dst[i] = sum * inv;
        }
      }
    });
    ParallelFor(_width, kColumnsPerRange, [&](int columnBegin, int columnEnd) {
      const std::size_t c0 = static_cast<std::size_t>(columnBegin), c1 = static_cast<std::size_t>(columnEnd);
      std::fill(acc + c0, acc + c1, 0.f);
      for (int j = 0; j < std::min(radius, _height); ++j) {
        const float* row = out + static_cast<std::size_t>(j) * w;
        for (std::size_t i = c0; i < c1; ++i) acc[i] += row[i];
      }
      for (int j = 0; j < _height; ++j) {
        if (j + radius < _height) {
          const float* in = out + static_cast<std::size_t>(j + radius) * w;
          for (std::size_t i = c0; i < c1; ++i) acc[i] += in[i];
        }
        if (j - radius - 1 >= 0) {
          const float* gone = out + static_cast<std::size_t>(j - radius - 1) * w;
          for (std::size_t i = c0; i < c1; ++i) acc[i] -= gone[i];
        }
        float* dst = values.data() + static_cast<std::size_t>(j) * w;
        for (std::size_t i = c0; i < c1; ++i) dst[i] = acc[i] * inv;
      }
    });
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
    _owner.resize(cells);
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
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    const std::size_t k0 = static_cast<std::size_t>(rowBegin) * w, k1 = static_cast<std::size_t>(rowEnd) * w;
    float* best = _strongest.data();
    float* second = _runnerUp.data();
    std::uint8_t* owner = _owner.data();
    std::fill(second + k0, second + k1, 0.f);
    std::fill(owner + k0, owner + k1, std::uint8_t{0});
    if (_channels > 0)
      std::copy(_values[0].data() + k0, _values[0].data() + k1, best + k0);
    else
      std::fill(best + k0, best + k1, 0.f);
    for (int c = 1; c < _channels; ++c) {
      const float* v = _values[c].data();
      const std::uint8_t channel = static_cast<std::uint8_t>(c);
      for (std::size_t k = k0; k < k1; ++k) {
        const bool stronger = v[k] > best[k];
        second[k] = std::max(second[k], stronger ? best[k] : v[k]);
        owner[k] = stronger ? channel : owner[k];
        best[k] = stronger ? v[k] : best[k];
      }
    }
    for (std::size_t k = k0; k < k1; ++k) {
      float cover = Mathf::Clamp01((best[k] - low) * edgeScale);
      cover = cover * cover * (3.f - 2.f * cover);
      if (second[k] > low && cover > 0) cover *= 1.f - Smoothstep(0.55f, 1.f, second[k] / best[k]) * look.seam * 0.6f;
      _coverage[k] = cover;
      _height01[k] = cover;
    }
  });
  // The height: the coverage rounded off over the bevel, plus a trace of the blobs. The rounded
  // coverage also makes the soft shadow.
  Blur(_height01, std::max(1, static_cast<int>(std::lround(look.blobRadius * look.bevel * 0.5f))));
  const bool shadow = look.shadowAlpha > 0 && (look.shadowX != 0 || look.shadowY != 0);
  if (look.texture > 0)
    ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
      for (std::size_t k = static_cast<std::size_t>(rowBegin) * w; k < static_cast<std::size_t>(rowEnd) * w; ++k)
        _height01[k] += look.texture * Smoothstep(look.threshold, look.threshold * 4.f, _strongest[k]);
    });

  // Pass 2: colour, shading and alpha. A level top shows the body's own colour (the light's
  // share on it is 1); the lit rim is brighter, the far rim darker.
  const float slope = look.relief * look.blobRadius * 0.5f;  // central differences span two cells
  const float lx = kLx / kLz, ly = kLy / kLz;
  const float hx = kHx / kHalfLength, hy = kHy / kHalfLength, hz = kHz / kHalfLength;
  const float* h = _height01.data();
  // Row by row, each row's pixels apart from the others': spread over the worker threads.
  ParallelFor(_height, kRowsPerRange, [&](int rowBegin, int rowEnd) {
    for (int j = rowBegin; j < rowEnd; ++j) {
      std::uint8_t* out = rgba + static_cast<std::size_t>(j) * pitch;
      const std::size_t rowUp = static_cast<std::size_t>(std::max(0, j - 1)) * _width;
      const std::size_t rowDown = static_cast<std::size_t>(std::min(_height - 1, j + 1)) * _width;
      const std::size_t rowHere = static_cast<std::size_t>(j) * _width;
      const int shadowRow = j - look.shadowY;
      const bool shadowInRow = shadow && shadowRow >= 0 && shadowRow < _height;
      int first = _width, end = 0;
      for (int i = 0; i < _width; ++i, out += 4) {
        const std::size_t k = rowHere + i;
        const Color base = _colors[_owner[k]];
        const float alpha = _coverage[k];
        float shade0 = 0;  // the shadow under this cell
        if (shadowInRow) {
          const int column = i - look.shadowX;
          if (column >= 0 && column < _width)
            shade0 = std::min(1.f, h[static_cast<std::size_t>(shadowRow) * _width + column]) * look.shadowAlpha;
        }
        if (alpha <= 0) {
          // Transparent (or shadow) but in the body's colour: smooth filtering then fades the
          // edge without a dark fringe.
          if (shade0 > 0)
            out[0] = out[1] = out[2] = 0, out[3] = Byte(shade0);
          else
            out[0] = Byte(base.r), out[1] = Byte(base.g), out[2] = Byte(base.b), out[3] = 0;
          if (out[3]) first = std::min(first, i), end = i + 1;
          continue;
        }
        first = std::min(first, i), end = i + 1;
        const int left = std::max(0, i - 1), right = std::min(_width - 1, i + 1);
        const float gx = (h[rowHere + right] - h[rowHere + left]) * slope;
        const float gy = (h[rowUp + i] - h[rowDown + i]) * slope;  // rows run down, the light's y up
        const float nz = 1.f / std::sqrt(gx * gx + gy * gy + 1.f);
        const float nx = -gx * nz, ny = -gy * nz;
        const float shade = 0.62f + 0.38f * std::max(0.f, nx * lx + ny * ly + nz) - (1.f - nz) * 0.2f;
        float spec = std::max(0.f, nx * hx + ny * hy + nz * hz);
        spec *= spec, spec *= spec, spec *= spec, spec *= spec, spec *= spec;  // ^32
        spec *= look.highlight;
        // The body over its shadow.
        const float a = alpha * base.a;
        float total = a, own = 1.f;
        if (shade0 > 0) {
          total = a + shade0 * (1.f - a);
          own = a / total;
        }
        out[0] = PositiveByte((base.r * shade + spec) * own);
        out[1] = PositiveByte((base.g * shade + spec) * own);
        out[2] = PositiveByte((base.b * shade + spec) * own);
        out[3] = PositiveByte(total);
      }
      _rowFirst[static_cast<std::size_t>(j)] = std::min(first, end);
      _rowEnd[static_cast<std::size_t>(j)] = end;
    }
  });
}

}  // namespace Engine
