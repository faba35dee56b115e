/*
 * Turns quads, meshes, circles, lines and clips into SDL calls. Shapes are transformed to target
 * pixels and queued in one vertex and index batch, which Flush submits when the texture, blend or
 * clip changes or the batch is full. On SDL's software renderer, suitable quads skip the queue and
 * become rectangle fills or copies of kept, already scaled pictures. Whatever bypasses the queue
 * flushes it first, so that the painting order holds. Between BeginSignature and EndSignature
 * drawing calls only feed a hash, from which the backdrop decides what to do with its kept
 * picture.
 */
#include "engine/render/RenderContext.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/platform/Input.h"
#include "engine/render/ScaledCopies.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {
// 32768 vertices. It limits joining, not a single mesh: Begin flushes only a queue that holds
// something, so a larger mesh still goes out as one batch.
constexpr int kMaxBatchVertices = 1 << 15;

// Alpha leaves the switch and shares the final return, which also serves a value outside the enum.
SDL_BlendMode ToSdl(BlendMode blend) {
  switch (blend) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
      return SDL_BLENDMODE_MOD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

// Clamps before scaling, so colours beyond 0..1 cannot wrap around in a byte: 1.2 gives 255, and
// 0.5 gives 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer) : _renderer(renderer) {
  // Flush hands the NativeVertex array to SDL as SDL_Vertex by a cast, so size and member offsets
  // must match; a change to either struct stops the build here.
  static_assert(sizeof(NativeVertex) == sizeof(SDL_Vertex));
  static_assert(offsetof(NativeVertex, r) == offsetof(SDL_Vertex, color));
  static_assert(offsetof(NativeVertex, u) == offsetof(SDL_Vertex, tex_coord));
  _vertices.reserve(4096);
  _indices.reserve(6144);
  _clips.reserve(16);
  SetTargetSize(Screen::Width(), Screen::Height());
  SDL_RendererInfo info{};
  // The scaled copies and the backdrop exist only on the software renderer; elsewhere both
  // pointers stay null.
  _software = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  if (_software) {
    _scaledCopies = std::make_unique<ScaledCopies>(renderer);
    _backdrop = std::make_unique<Backdrop>(renderer);
  }
}

RenderContext::~RenderContext() = default;

int RenderContext::KeptCopies() const { return _scaledCopies ? _scaledCopies->Count() : 0; }

// The queue is emptied first: what was drawn before signing must reach the target before the
// backdrop does anything to it.
void RenderContext::BeginSignature() {
  Flush();
  _signing = true;
  _signature = 14695981039346656037ULL;  // FNV-1a
}

// Needs the software renderer, since `_backdrop` is used without a check. While signing, PushClip
// and PopClip changed only the stack, so a kept backdrop is followed by setting the current clip
// on the renderer. It counts as one draw call.
Backdrop::Step RenderContext::EndSignature() {
  _signing = false;
  const Backdrop::Step step = _backdrop->Begin(_signature, _targetWidth, _targetHeight);
  if (step == Backdrop::Step::Kept) {
    ++_drawCalls;
    ApplyClip();
  }
  return step;
}

// Drawings still queued are submitted before the backdrop ends its keeping, so they go out ahead
// of that step.
void RenderContext::EndKeep() {
  Flush();
  _backdrop->EndKeep();
  ++_drawCalls;
  ApplyClip();
}

// Hashes the bytes as they lie in memory, one after another, so the order of calls matters as much
// as their values.
void RenderContext::Sign(const void* data, std::size_t bytes) {
  const auto* p = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < bytes; ++i) _signature = (_signature ^ p[i]) * 1099511628211ULL;
}

void RenderContext::SignTexture(const Texture* texture, BlendMode blend) {
  // A texture by its identity and how often its pixels were sent: new pixels, new signature.
  Sign(texture ? texture->Id() : 0);
  Sign(texture ? texture->Uploads() : 0);
  Sign(blend);
}

void RenderContext::EndFrame() {
  if (_scaledCopies) _scaledCopies->EndFrame();
}

namespace {
// Expects the corners in order around the quad, with 0-1 and 2-3 horizontal. Comparison is exact,
// so a quarter turn, whose side 0-1 is vertical, fails although its sides follow the axes.
bool AxisAligned(const Vector2 c[4]) {
  return c[0].y == c[1].y && c[2].y == c[3].y && c[0].x == c[3].x && c[1].x == c[2].x;
}
std::uint8_t Channel8(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }
// 0xRRGGBBAA.
std::uint32_t Tint32(Color c) {
  // Opaque red packs to 0xFF0000FF. Alpha is the low byte, which TryCopy reads with `& 0xFF`.
  return static_cast<std::uint32_t>(Channel8(c.r)) << 24 | static_cast<std::uint32_t>(Channel8(c.g)) << 16 |
         static_cast<std::uint32_t>(Channel8(c.b)) << 8 | Channel8(c.a);
}
}  // namespace

// Fills an upright quad, whose colour changes only from side 0-1 to side 3-2, as rectangles. False
// leaves the quad to the caller; true means it is done, even when it covers no pixel.
bool RenderContext::TryGradientRows(const Vector2 c[4], const Color col[4], BlendMode blend) {
  if (!_software || !AxisAligned(c) || !(col[0] == col[1]) || !(col[2] == col[3]) || c[0].y == c[3].y) return false;
  Flush();
  const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
  // A pixel belongs to the quad when its centre does, the right edge excluded: 10.2 to 12.6 gives
  // columns 10, 11 and 12. Quads that share an edge therefore neither overlap nor leave a gap.
  const int px0 = static_cast<int>(std::ceil(x0 - 0.5f)), px1 = static_cast<int>(std::ceil(x1 - 0.5f));
  const float ya = c[0].y, yb = c[3].y;  // colour col[0] at ya, col[3] at yb
  // Rows are cut to the target, so a tall quad reaching far outside costs no loop turns there.
  const int py0 = std::max(0, static_cast<int>(std::ceil(std::min(ya, yb) - 0.5f)));
  const int py1 = std::min(_targetHeight, static_cast<int>(std::ceil(std::max(ya, yb) - 0.5f)));
  if (px1 <= px0 || py1 <= py0) return true;
  int runStart = py0;
  std::uint8_t run[4] = {0, 0, 0, 0};
  auto colorAt = [&](int py, std::uint8_t out[4]) {
    // Takes the colour at the row's centre. The sign cancels when yb is above ya: from 100 to 90,
    // row 99 gives -0.5 / -10 = 0.05. Equal values were turned away at the top, so the divisor is
    // not zero.
    const float t = Mathf::Clamp01((static_cast<float>(py) + 0.5f - ya) / (yb - ya));
    const Color k = Color::Lerp(col[0], col[3], t);
    out[0] = Channel8(k.r);
    out[1] = Channel8(k.g);
    out[2] = Channel8(k.b);
    out[3] = Channel8(k.a);
  };
  auto emit = [&](int from, int to) {
    // An opaque colour blends to itself: skip the per-pixel blend.
    SDL_SetRenderDrawBlendMode(_renderer,
                               run[3] == 255 && blend == BlendMode::Alpha ? SDL_BLENDMODE_NONE : ToSdl(blend));
    SDL_SetRenderDrawColor(_renderer, run[0], run[1], run[2], run[3]);
    const SDL_Rect r{px0, from, px1 - px0, to - from};
    SDL_RenderFillRect(_renderer, &r);
    ++_drawCalls;
  };
  colorAt(py0, run);
  for (int py = py0 + 1; py < py1; ++py) {
    std::uint8_t k[4];
    colorAt(py, k);
    // Rows are compared after rounding to bytes, so neighbours that would look the same join one
    // rectangle; a plain fill ends up as a single one.
    if (k[0] != run[0] || k[1] != run[1] || k[2] != run[2] || k[3] != run[3]) {
      emit(runStart, py);
      runStart = py;
      std::copy(k, k + 4, run);
    }
  }
  // The loop emits a run only when the colour changes, so the last run is still open here.
  emit(runStart, py1);
  return true;
}

// Draws an upright, evenly coloured textured quad as a rectangle copy. It tries a kept tinted
// copy, then a kept scaled one, then SDL's own scaling. As with TryGradientRows, true also covers
// a quad with nothing to draw.
bool RenderContext::TryCopy(const Texture* source, SDL_Texture* texture, const Vector2 c[4], const Vector2 uv[4],
                            const Color col[4], BlendMode blend) {
  if (!_software || !texture || !AxisAligned(c) || !AxisAligned(uv) || !(col[0] == col[1]) || !(col[0] == col[2]) ||
      !(col[0] == col[3]) || c[0].x == c[1].x || c[0].y == c[3].y)
    return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  Flush();
  const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
  const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
  const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)),
                     static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((v1 - v0) * th))};
  // Less than half a texel rounds to an empty source. Returning true ends the draw here instead of
  // passing it on to the triangle batch.
  if (src.w <= 0 || src.h <= 0) return true;
  // Edges snap to whole pixels, each on its own: the software renderer rounds a rectangle's
  // position and size separately, which leaves a one-pixel crack between rectangles that
  // share an edge (the cells of a nine-sliced sprite).
  const float x0 = std::round(std::min(c[0].x, c[1].x)), x1 = std::round(std::max(c[0].x, c[1].x));
  const float y0 = std::round(std::min(c[0].y, c[3].y)), y1 = std::round(std::max(c[0].y, c[3].y));
  if (x1 <= x0 || y1 <= y0) return true;
  const SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
  int flip = SDL_FLIP_NONE;
  // Flipped when texture and target run in opposite directions. For an upright sprite v falls from
  // 1 to 0 while y falls from 100 to 50, so both tests agree and no flip is set.
  if ((uv[1].x - uv[0].x > 0) != (c[1].x - c[0].x > 0)) flip |= SDL_FLIP_HORIZONTAL;
  if ((uv[3].y - uv[0].y > 0) != (c[3].y - c[0].y > 0)) flip |= SDL_FLIP_VERTICAL;
  // A static texture drawn scaled: its scaled copy, kept, drawn pixel for pixel.
  const int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
  // Tinted and blended, even at its own size: its copy with the tint in its pixels, which SDL
  // blends far faster than it tints and blends.
  const std::uint32_t tint = Tint32(col[0]);
  // A null copy is no failure: control falls through to the next way of drawing.
  if (source && _scaledCopies && blend == BlendMode::Alpha && tint != ScaledCopies::kUntinted)
    if (SDL_Texture* tinted = _scaledCopies->Get(*source, texture, src.x, src.y, src.w, src.h, w, h, flip, tint)) {
      const SDL_Rect at{static_cast<int>(x0), static_cast<int>(y0), w, h};
      // An opaque picture with a full-alpha tint hides what lies below, so blending can be left
      // out.
      SDL_SetTextureBlendMode(tinted,
                              source->Opaque() && (tint & 0xFF) == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // The tint is already in the copy's pixels; any modulation here would colour it a second
      // time.
      SDL_SetTextureColorMod(tinted, 255, 255, 255);
      SDL_SetTextureAlphaMod(tinted, 255);
      SDL_RenderCopy(_renderer, tinted, nullptr, &at);
      ++_drawCalls;
      return true;
    }
  // An untinted picture at its own size gains nothing from a copy and is drawn straight from the
  // texture below.
  if (source && _scaledCopies && (src.w != w || src.h != h))
    if (SDL_Texture* scaled = _scaledCopies->Get(*source, texture, src.x, src.y, src.w, src.h, w, h, flip)) {
      const SDL_Rect at{static_cast<int>(x0), static_cast<int>(y0), w, h};
      // An opaque picture drawn untinted covers what lies below: a plain copy.
      const bool opaque = source->Opaque() && blend == BlendMode::Alpha && Channel8(col[0].a) == 255;
      SDL_SetTextureBlendMode(scaled, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
      SDL_SetTextureColorMod(scaled, Channel8(col[0].r), Channel8(col[0].g), Channel8(col[0].b));
      SDL_SetTextureAlphaMod(scaled, Channel8(col[0].a));
      SDL_RenderCopy(_renderer, scaled, nullptr, &at);
      ++_drawCalls;
      return true;
    }
  SDL_SetTextureBlendMode(texture, ToSdl(blend));
  SDL_SetTextureColorMod(texture, Channel8(col[0].r), Channel8(col[0].g), Channel8(col[0].b));
  SDL_SetTextureAlphaMod(texture, Channel8(col[0].a));
  SDL_RenderCopyExF(_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  // SDL stores modulation on the texture itself, so it is set back to neutral for the next user of
  // the same texture.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  ++_drawCalls;
  return true;
}

// Draws a rotated, evenly coloured rectangle from a kept picture that already holds the turn and
// the tint. False, for an unsuitable quad or when no picture is given, makes the caller queue
// triangles.
bool RenderContext::TryTurnedCopy(const Texture* source, SDL_Texture* texture, const Vector2 c[4], const Vector2 uv[4],
                                  const Color col[4], BlendMode blend) {
  if (!source || !_scaledCopies || blend != BlendMode::Alpha || !AxisAligned(uv) || !(col[0] == col[1]) ||
      !(col[0] == col[2]) || !(col[0] == col[3]))
    return false;
  // A rectangle: its far corner closes the parallelogram and its sides are square.
  const Vector2 across = c[1] - c[0], up = c[3] - c[0];
  const float w = across.Magnitude(), h = up.Magnitude();
  // The sides may be about half a degree off square, a cosine of 0.01, and the far corner a tenth
  // of a pixel off, 0.01 being a squared distance. Sheared quads fail and keep their exact shape
  // as triangles.
  if (w < 1 || h < 1 || std::fabs(Vector2::Dot(across, up)) > 0.01f * w * h ||
      (c[2] - (c[1] + up)).SqrMagnitude() > 0.01f)
    return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const float u0 = std::min(uv[0].x, uv[1].x), u1 = std::max(uv[0].x, uv[1].x);
  const float v0 = std::min(uv[0].y, uv[3].y), v1 = std::max(uv[0].y, uv[3].y);
  const int srcX = static_cast<int>(std::lround(u0 * tw)), srcY = static_cast<int>(std::lround(v0 * th));
  const int srcW = static_cast<int>(std::lround((u1 - u0) * tw)), srcH = static_cast<int>(std::lround((v1 - v0) * th));
  if (srcW <= 0 || srcH <= 0) return false;
  int flip = SDL_FLIP_NONE;
  if (uv[1].x < uv[0].x) flip |= SDL_FLIP_HORIZONTAL;
  if (uv[3].y > uv[0].y) flip |= SDL_FLIP_VERTICAL;
  // The value 4 lies beside SDL's flip bits 1 and 2. It is set when the cross product of the sides
  // is negative, as for across (10, 0) and up (0, -10), which gives -100.
  if (across.x * up.y - across.y * up.x < 0) flip |= 4;  // mirrored
  // Turned by eighths of a degree and sized in whole pixels, the same picture frame after frame.
  const int angle = static_cast<int>(std::lround(std::atan2(across.y, across.x) * (180.f / Mathf::PI) * 8.f));
  const Vector2 centre = (c[0] + c[2]) * 0.5f;
  // Half the extent of the upright box around the turned rectangle: each side adds its share along
  // both axes.
  const float halfW = (std::fabs(across.x) + std::fabs(up.x)) * 0.5f,
              halfH = (std::fabs(across.y) + std::fabs(up.y)) * 0.5f;
  // Always even, with at least a pixel to spare on each side: a half width of 10.2 gives 11 * 2 +
  // 2 = 24 for a rectangle 20.4 wide.
  const int boxW = static_cast<int>(std::ceil(halfW)) * 2 + 2, boxH = static_cast<int>(std::ceil(halfH)) * 2 + 2;
  // Corners are taken relative to the centre, so they do not change with the place of the picture
  // on the target.
  float corners[8], uvs[8];
  for (int i = 0; i < 4; ++i) {
    corners[2 * i] = c[i].x - centre.x;
    corners[2 * i + 1] = c[i].y - centre.y;
    uvs[2 * i] = uv[i].x;
    uvs[2 * i + 1] = uv[i].y;
  }
  const std::uint32_t tint = Tint32(col[0]);
  Flush();
  SDL_Texture* turned =
      _scaledCopies->GetTurned(*source, texture, srcX, srcY, srcW, srcH, static_cast<int>(std::lround(w)),
                               static_cast<int>(std::lround(h)), angle, flip, tint, corners, uvs, boxW, boxH);
  if (!turned) return false;
  // The box lands on whole pixels, so the copy is made one to one without resampling.
  const SDL_Rect at{static_cast<int>(std::lround(centre.x - boxW * 0.5f)),
                    static_cast<int>(std::lround(centre.y - boxH * 0.5f)), boxW, boxH};
  SDL_RenderCopy(_renderer, turned, nullptr, &at);
  ++_drawCalls;
  return true;
}

void RenderContext::SetTargetSize(int width, int height) {
  _targetWidth = width;
  _targetHeight = height;
}

// World-style y points up while target rows count down: with a height of 720, y = 0 maps to row
// 720 and y = 720 to row 0.
Affine2 RenderContext::ScreenSpace() { return {1, 0, 0, 0, -1, static_cast<float>(Screen::Height())}; }

// The clip is lifted so that the whole target is cleared, then set again. The letter signed first
// here, as in the other calls, keeps different kinds of drawing apart in the hash.
void RenderContext::Clear(Color color) {
  if (_signing) {
    Sign('C');
    Sign(color);
    return;
  }
  Flush();
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
  SDL_RenderClear(_renderer);
  ApplyClip();
}

// Null stands both for no texture and for one without a native form, so callers test `texture &&
// !native` to drop the latter rather than draw it as a plain colour.
SDL_Texture* RenderContext::Resolve(const Texture* texture) {
  return texture ? const_cast<Texture*>(texture)->Native(_renderer) : nullptr;
}

// Must come before the caller reads the vertex count as its index base, because a flush here
// empties the queue. `vertices` is what the caller is about to push: with 32760 queued, 4 more
// still fit and 9 more force a flush.
void RenderContext::Begin(SDL_Texture* texture, BlendMode blend, int vertices) {
  if (!_vertices.empty() &&
      (texture != _batchTexture || blend != _batchBlend || _vertices.size() + vertices > kMaxBatchVertices))
    Flush();
  _batchTexture = texture;
  _batchBlend = blend;
}

void RenderContext::Push(Vector2 p, Color c, Vector2 uv) {
  _vertices.push_back({p.x, p.y, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a), uv.x, uv.y});
}

// Draws a mesh with indices, or takes each three vertices as a triangle when `indices` is null.
// The texture is resolved before signing, so one that cannot be drawn is left out of the signature
// too.
void RenderContext::DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                  int indexCount, BlendMode blend) {
  if (!vertices || vertexCount < 3) return;
  SDL_Texture* native = Resolve(texture);
  if (texture && !native) return;
  if (_signing) {
    Sign('T');
    SignTexture(texture, blend);
    for (int i = 0; i < vertexCount; ++i) {
      // Positions are signed after the transform, so moving the camera or the object changes the
      // signature even if the mesh is the same.
      Sign(_transform.Apply(vertices[i].position));
      Sign(vertices[i].color);
      Sign(vertices[i].uv);
    }
    // A negative count would become a huge size once converted, hence the lower bound of zero.
    if (indices) Sign(indices, static_cast<std::size_t>(std::max(0, indexCount)) * sizeof(int));
    return;
  }
  if (_software && !native && vertexCount == 4 && indices && indexCount == 6 && TryQuadMesh(vertices, indices, blend))
    return;
  Begin(native, blend, vertexCount);
  const int base = static_cast<int>(_vertices.size());
  for (int i = 0; i < vertexCount; ++i) Push(_transform.Apply(vertices[i].position), vertices[i].color, vertices[i].uv);
  if (indices) {
    for (int i = 0; i + 2 < indexCount; i += 3) {
      // Drops just the triangle with a bad index. Added to `base`, such an index could reach
      // vertices of another mesh in the batch.
      if (indices[i] < 0 || indices[i] >= vertexCount || indices[i + 1] < 0 || indices[i + 1] >= vertexCount ||
          indices[i + 2] < 0 || indices[i + 2] >= vertexCount)
        continue;
      _indices.push_back(base + indices[i]);
      _indices.push_back(base + indices[i + 1]);
      _indices.push_back(base + indices[i + 2]);
    }
  } else {
    // Vertices left over after the last full triangle are ignored: 7 vertices make 2 triangles.
    for (int i = 0; i + 2 < vertexCount; i += 3) {
      _indices.push_back(base + i);
      _indices.push_back(base + i + 1);
      _indices.push_back(base + i + 2);
    }
  }
}

// Recognises a plain quad in a mesh and passes it to TryGradientRows. False means that the mesh is
// queued as ordinary triangles.
bool RenderContext::TryQuadMesh(const Vertex* v, const int* idx, BlendMode blend) {
  // Two triangles over four distinct corners that share a diagonal: the quad they cover.
  for (int i = 0; i < 6; ++i)
    if (idx[i] < 0 || idx[i] > 3) return false;
  // Indices 0, 1, 2, 0, 2, 3 match at 0 and 2, which become the diagonal; 1 and 3 are left, and
  // the order around the quad is 0, 1, 2, 3.
  int shared = 0, sharedA = -1, sharedB = -1;
  for (int i = 0; i < 3; ++i)
    for (int j = 3; j < 6; ++j)
      if (idx[i] == idx[j]) {
        ++shared;
        (sharedA < 0 ? sharedA : sharedB) = idx[i];
      }
  if (shared != 2 || idx[0] == idx[1] || idx[1] == idx[2] || idx[0] == idx[2]) return false;
  int others[2], n = 0;
  for (int k = 0; k < 4; ++k)
    if (k != sharedA && k != sharedB) {
      // Catches a repeated index in the second triangle: 0, 1, 2, 0, 0, 3 also counts two matches,
      // but both are corner 0, so three corners remain.
      if (n == 2) return false;
      others[n++] = k;
    }
  if (n != 2) return false;
  // Order the corners around the quad: sharedA, others[0], sharedB, others[1].
  const int order[4] = {sharedA, others[0], sharedB, others[1]};
  Vector2 c[4];
  Color col[4];
  for (int k = 0; k < 4; ++k) {
    c[k] = _transform.Apply(v[order[k]].position);
    col[k] = v[order[k]].color;
  }
  // Rotate so that c[0]-c[1] is horizontal (the rows' direction).
  if (c[0].y != c[1].y) {
    // Shifts corners and colours by one place together, so each corner keeps its colour. A quad
    // that is still not upright is turned down by TryGradientRows.
    const Vector2 pc[4] = {c[1], c[2], c[3], c[0]};
    const Color pk[4] = {col[1], col[2], col[3], col[0]};
    std::copy(pc, pc + 4, c);
    std::copy(pk, pk + 4, col);
  }
  return TryGradientRows(c, col, blend);
}

// Takes corners already in target pixels, ordered bottom left, bottom right, top right, top left,
// and ignores the current transform. The software shortcuts come first; a quad they refuse is
// queued as two triangles.
void RenderContext::DrawQuadTarget(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                                   const Color colors[4], BlendMode blend) {
  SDL_Texture* native = Resolve(texture);
  if (texture && !native) return;
  if (_signing) {
    Sign('Q');
    SignTexture(texture, blend);
    Sign(corners, 4 * sizeof(Vector2));
    Sign(uvs, 4 * sizeof(Vector2));
    Sign(colors, 4 * sizeof(Color));
    return;
  }
  if (_software && (native ? TryCopy(texture, native, corners, uvs, colors, blend) ||
                                 TryTurnedCopy(texture, native, corners, uvs, colors, blend)
                           : TryGradientRows(corners, colors, blend)))
    return;
  Begin(native, blend, 4);
  const int base = static_cast<int>(_vertices.size());
  for (int i = 0; i < 4; ++i) Push(corners[i], colors[i], uvs[i]);
  // Two triangles that share the bottom-left/top-right diagonal.
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  for (int i : idx) _indices.push_back(base + i);
}

void RenderContext::DrawQuad(const Texture* texture, const Vector2 corners[4], const Vector2 uvs[4],
                             const Color colors[4], BlendMode blend) {
  const Vector2 t[4] = {_transform.Apply(corners[0]), _transform.Apply(corners[1]), _transform.Apply(corners[2]),
                        _transform.Apply(corners[3])};
  DrawQuadTarget(texture, t, uvs, colors, blend);
}

// Rectangles count y upwards but texture v runs down, so the bottom corners get uv.YMax(). Only a
// zero size is skipped: a negative width or height still draws, mirrored.
void RenderContext::DrawTexture(const Texture* texture, Rect dst, Rect uv, Color tint, BlendMode blend) {
  if (dst.width == 0 || dst.height == 0 || tint.a <= 0) return;
  const Vector2 corners[4] = {{dst.x, dst.y}, {dst.XMax(), dst.y}, {dst.XMax(), dst.YMax()}, {dst.x, dst.YMax()}};
  const Vector2 uvs[4] = {{uv.x, uv.YMax()}, {uv.XMax(), uv.YMax()}, {uv.XMax(), uv.y}, {uv.x, uv.y}};
  const Color colors[4] = {tint, tint, tint, tint};
  DrawQuad(texture, corners, uvs, colors, blend);
}

void RenderContext::DrawSprite(const Sprite& sprite, Rect dst, Color tint, BlendMode blend) {
  if (!sprite.texture) return;
  DrawTexture(sprite.texture.get(), dst,
              Rect{sprite.U0(), sprite.V0(), sprite.U1() - sprite.U0(), sprite.V1() - sprite.V0()}, tint, blend);
}

// Splits the sprite into nine cells: corners keep their scaled size, edges stretch one way and the
// middle both ways. Borders are in texture pixels, and `borderScale` brings them into the units of
// `dst`. Without any border it is a plain stretched sprite.
void RenderContext::DrawSpriteSliced(const Sprite& sprite, Rect dst, Color tint, float borderScale, BlendMode blend) {
  const auto& b = sprite.border;
  if (!sprite.texture || (b.left <= 0 && b.right <= 0 && b.top <= 0 && b.bottom <= 0)) {
    DrawSprite(sprite, dst, tint, blend);
    return;
  }
  const float tw = static_cast<float>(sprite.texture->Width()), th = static_cast<float>(sprite.texture->Height());
  // Destination columns and rows (y up); corners shrink together when the rect is too small.
  float l = b.left * borderScale, r = b.right * borderScale, bo = b.bottom * borderScale, to = b.top * borderScale;
  if (l + r > dst.width && l + r > 0) {
    // Both sides shrink by the same factor so that they just meet: borders of 30 and 30 in a width
    // of 40 become 20 each, and the middle column vanishes.
    const float k = dst.width / (l + r);
    l *= k;
    r *= k;
  }
  if (bo + to > dst.height && bo + to > 0) {
    const float k = dst.height / (bo + to);
    bo *= k;
    to *= k;
  }
  const float xs[4] = {dst.x, dst.x + l, dst.XMax() - r, dst.XMax()};
  const float ys[4] = {dst.y, dst.y + bo, dst.YMax() - to, dst.YMax()};
  // Texture columns and rows (v down: row 0 is the sprite's bottom edge).
  const float us[4] = {sprite.rect.x / tw, (sprite.rect.x + b.left) / tw, (sprite.rect.XMax() - b.right) / tw,
                       sprite.rect.XMax() / tw};
  const float vs[4] = {sprite.rect.YMax() / th, (sprite.rect.YMax() - b.bottom) / th, (sprite.rect.y + b.top) / th,
                       sprite.rect.y / th};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Missing borders and a squeezed-out middle leave cells of no size, which are passed over.
      if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
      const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // v falls as the row rises, so the cell's upper line, vs[row + 1], is the smaller v and
      // starts the rectangle.
      const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      DrawTexture(sprite.texture.get(), cell, uv, tint, blend);
    }
  }
}

void RenderContext::FillRect(Rect rect, Color color) { FillRectGradient(rect, color, color); }

// The two lower corners share one colour and the two upper ones the other, which is the form
// TryGradientRows can fill by rows. The uvs only complete the call, as there is no texture.
void RenderContext::FillRectGradient(Rect rect, Color bottom, Color top) {
  if (rect.width == 0 || rect.height == 0) return;
  const Vector2 corners[4] = {
      {rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
  const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const Color colors[4] = {bottom, bottom, top, top};
  DrawQuad(nullptr, corners, uvs, colors, BlendMode::Alpha);
}

// Draws the line as a quad reaching half the width to each side: from (0, 0) to (10, 0) at width 2
// the corners lie at y = -1 and y = 1. The ends are cut flat at `a` and `b`, and a line without
// length draws nothing.
void RenderContext::DrawLine(Vector2 a, Vector2 b, float width, Color color) {
  const Vector2 d = (b - a).Normalized();
  if (d.x == 0 && d.y == 0) return;
  const Vector2 n{-d.y * width * 0.5f, d.x * width * 0.5f};
  const Vector2 corners[4] = {a - n, b - n, b + n, a + n};
  const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const Color colors[4] = {color, color, color, color};
  DrawQuad(nullptr, corners, uvs, colors, BlendMode::Alpha);
}

// Builds a fan of triangles around the centre. Fewer than 3 segments would enclose no area, so the
// count is held to 3..256.
void RenderContext::FillCircle(Vector2 center, float radius, Color color, int segments) {
  segments = std::clamp(segments, 3, 256);
  if (_signing) {
    Sign('O');
    // The transform and the parameters decide every vertex, so signing them spares computing the
    // rim.
    Sign(_transform);
    Sign(center);
    Sign(radius);
    Sign(color);
    Sign(segments);
    return;
  }
  Begin(nullptr, BlendMode::Alpha, segments + 1);
  const int base = static_cast<int>(_vertices.size());
  Push(_transform.Apply(center), color, {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    Push(_transform.Apply(center + Vector2{std::cos(angle), std::sin(angle)} * radius), color, {0.5f, 0.5f});
  }
  for (int i = 0; i < segments; ++i) {
    _indices.push_back(base);
    _indices.push_back(base + 1 + i);
    // The modulo closes the ring: with 32 segments the last triangle joins rim point 31 to rim
    // point 0.
    _indices.push_back(base + 1 + (i + 1) % segments);
  }
}

// Clips to the upright box around the transformed rectangle, so a rotated one clips more loosely
// than its outline. Queued drawings go out first because they belong to the clip before. Each call
// needs its PopClip.
void RenderContext::PushClip(Rect rect) {
  Flush();
  const Vector2 p[4] = {_transform.Apply({rect.x, rect.y}), _transform.Apply({rect.XMax(), rect.y}),
                        _transform.Apply({rect.XMax(), rect.YMax()}), _transform.Apply({rect.x, rect.YMax()})};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const auto& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  // Rounded outwards so that partly covered pixels stay visible: 10.2 to 20.1 becomes 10 to 21, a
  // width of 11.
  ClipRect c{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  c.w = std::max(0, static_cast<int>(std::ceil(x1)) - c.x);
  c.h = std::max(0, static_cast<int>(std::ceil(y1)) - c.y);
  if (!_clips.empty()) {  // intersect with the enclosing clip
    const ClipRect& o = _clips.back();
    const int nx0 = std::max(c.x, o.x), ny0 = std::max(c.y, o.y);
    const int nx1 = std::min(c.x + c.w, o.x + o.w), ny1 = std::min(c.y + c.h, o.y + o.h);
    // Clips that do not overlap give a size of zero rather than a negative one, and ones nested
    // inside stay empty as well.
    c = {nx0, ny0, std::max(0, nx1 - nx0), std::max(0, ny1 - ny0)};
  }
  _clips.push_back(c);
  // The stack is kept up while signing, so nesting works as in real drawing, but the renderer's
  // clip is left alone.
  if (_signing) {
    Sign('P');
    Sign(c);
    return;
  }
  ApplyClip();
}

// A pop on an empty stack does nothing. Otherwise the queue is drawn under the clip it was made
// for before the enclosing one returns.
void RenderContext::PopClip() {
  if (_clips.empty()) return;
  Flush();
  _clips.pop_back();
  if (_signing) {
    Sign('p');
    return;
  }
  ApplyClip();
}

void RenderContext::ApplyClip() {
  if (_clips.empty()) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    return;
  }
  const ClipRect& c = _clips.back();
  // An empty SDL clip rectangle means "no clipping": keep a 0-size clip off-target instead.
  SDL_Rect r{c.x, c.y, c.w, c.h};
  if (r.w <= 0 || r.h <= 0) r = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(_renderer, &r);
}

// Submits the queue as one draw call. An empty queue returns at once, so callers may flush freely.
// The batch holds a bare texture pointer, which must stay valid until this runs. Clearing keeps
// the vectors' storage for the next batch.
void RenderContext::Flush() {
  if (_vertices.empty()) return;
  if (_batchTexture)
    SDL_SetTextureBlendMode(_batchTexture, ToSdl(_batchBlend));
  else
    SDL_SetRenderDrawBlendMode(_renderer, ToSdl(_batchBlend));
  SDL_RenderGeometry(_renderer, _batchTexture, reinterpret_cast<const SDL_Vertex*>(_vertices.data()),
                     static_cast<int>(_vertices.size()), _indices.data(), static_cast<int>(_indices.size()));
  ++_drawCalls;
  _vertices.clear();
  _indices.clear();
}

}  // namespace Engine
