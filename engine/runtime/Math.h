/*
 * Small value types with inline arithmetic: the binary operators return new values, the compound
 * ones change the left side. Vector2 and Vector3 convert into each other without a cast, so 2D and
 * 3D values mix freely in expressions. The Lerp of the vectors and of Color extrapolates outside
 * 0..1, while Mathf::Lerp clamps.
 */
#pragma once
// Single-precision vectors and RGBA colours (components 0..1).

#include <algorithm>
#include <cmath>

namespace Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Exact comparison of each component; computed values that should match may differ by rounding,
  // which Mathf::Approximately allows for on single floats.
  constexpr bool operator==(const Vector2&) const = default;
  // Enough for comparing lengths, and spares the square root.
  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Vectors of length 1e-5 or less give zero rather than a division by nearly nothing, so callers
  // can get a result that is not of unit length.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // `t` is not clamped: from x = 2 to x = 4, t = 1.5 gives 5.
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the 2D/3D mix of the game
  // Drops z silently, so passing a Vector3 where a Vector2 is taken measures in the plane only.
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vector3&) const = default;
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
};
inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Defaults to opaque white, the neutral value of the product below: multiplying by it leaves a
// colour as it was.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Multiplies alpha too, so tinting with a half-transparent colour also halves the opacity.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // From "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
  static bool FromHex(const char* text, Color& out);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// `lo` must not exceed `hi`; std::clamp is undefined otherwise.
inline float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is relative for large values and has a floor of 8e-6 for small ones, the two
// meeting at a magnitude of 8. Around 1000 it is 0.001; comparing with 0 it stays 8e-6, where a
// purely relative test would hardly ever pass.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace Mathf

}  // namespace Engine
