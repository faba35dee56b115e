#pragma once
// Small value types of the render module: 2D affine matrices, vertices, rectangles,
// blend modes and 8-bit colours.

#include <cmath>
#include <cstdint>

#include "engine/runtime/Math.h"

namespace Engine {

// A rectangle: x, y of its lower-left corner in whatever space it is used in (logical-screen
// pixels with y up for screen space; texture pixels with y down for sprite rectangles).
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Row-major 2x3 affine matrix: (x', y') = (a x + b y + tx, c x + d y + ty).
struct Affine2 {
  float a = 1, b = 0, tx = 0;
  float c = 0, d = 1, ty = 0;

  constexpr Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  constexpr Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  constexpr Affine2 operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, a * o.tx + b * o.ty + tx,
            c * o.a + d * o.c, c * o.b + d * o.d, c * o.tx + d * o.ty + ty};
  }
  Affine2 Inverse() const {
    const float det = a * d - b * c;
    if (det == 0) return {};
    const float id = 1.0f / det;
    return {d * id, -b * id, (b * ty - d * tx) * id, -c * id, a * id, (c * tx - a * ty) * id};
  }
  static constexpr Affine2 Identity() { return {}; }
  static constexpr Affine2 Translation(Vector2 t) { return {1, 0, t.x, 0, 1, t.y}; }
  static constexpr Affine2 Scale(Vector2 s) { return {s.x, 0, 0, 0, s.y, 0}; }
  static Affine2 Rotation(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, 0, sn, cs, 0};
  }
  // Translation * rotation * scale.
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
    Affine2 m = degrees == 0 ? Affine2{} : Rotation(degrees);
    m.a *= s.x;
    m.c *= s.x;
    m.b *= s.y;
    m.d *= s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
  }
};

// A vertex for RenderContext::DrawTriangles: position in the current space, colour, and
// texture coordinates (0..1, origin at the texture's top-left corner).
struct Vertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

enum class BlendMode : std::uint8_t { Alpha, Additive, Multiply, Opaque };

// An 8-bit RGBA colour (screenshots and pixel checks).
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Color32&) const = default;
  static Color32 From(Color c) {
    auto q = [](float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
  }
};

// A ray: origin and unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
