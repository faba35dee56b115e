/*
 * Maps points, directions and poses between local and world space by recursing up the parent
 * chain. World values are worked out on each call; only the sine and cosine of the local rotation
 * are stored, and SetTurn keeps them in step with the angle. World setters convert through the
 * parent, store the local value and then call Touch.
 */
#include "engine/scene/Transform.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine {

namespace {
std::uint32_t Bits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// A zero rotation leaves the point as it is (no rounding through a unit cosine).
Vector2 Rotate(Vector2 v, float degrees, float c, float s) {
  if (degrees == 0) return v;
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform::Turn Transform::TurnOf(float degrees) {
  const float r = degrees * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

void Transform::SetTurn(float degrees) {
  // Same-valued writes (a body that does not turn hands back its angle every step) cost nothing;
  // compared bit for bit, so -0 and NaNs are stored as given.
  if (Bits(degrees) == Bits(_localRotation)) return;
  _localRotation = degrees;
  _turn = TurnOf(degrees);
  _inverseTurn = TurnOf(-degrees);
}

// Scales, rotates, translates, then hands over to the parent. With scale 2, rotation 90 and
// position (3, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (3, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
  const Vector2 rotated = Rotate(scaled, _localRotation, _turn.cos, _turn.sin);
  Vector3 p{rotated.x + _localPosition.x, rotated.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
  if (const Transform* parent = Parent()) return parent->TransformPoint(p);
  return p;
}

// Undoes TransformPoint in reverse order, so the parents come first. An axis with zero scale
// cannot be undone and gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = world;
  if (const Transform* parent = Parent()) p = parent->InverseTransformPoint(world);
  const Vector2 d = Rotate(Vector2{p.x - _localPosition.x, p.y - _localPosition.y}, -_localRotation, _inverseTurn.cos,
                           _inverseTurn.sin);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {safeDiv(d.x, _localScale.x), safeDiv(d.y, _localScale.y), safeDiv(p.z - _localPosition.z, _localScale.z)};
}

// Applies rotation only, so the vector keeps its length whatever the scales.
Vector2 Transform::TransformDirection(Vector2 local) const {
  const float degrees = Rotation();
  if (degrees == 0) return local;
  const Turn turn = TurnOf(degrees);
  return Rotate(local, degrees, turn.cos, turn.sin);
}

Vector3 Transform::Position() const {
  if (const Transform* parent = Parent()) return parent->TransformPoint(_localPosition);
  return _localPosition;
}

void Transform::SetPosition(Vector3 world) {
  if (const Transform* parent = Parent())
    _localPosition = parent->InverseTransformPoint(world);
  else
    _localPosition = world;
  Touch();
}

float Transform::Rotation() const {
  const Transform* parent = Parent();
  return parent ? parent->Rotation() + _localRotation : _localRotation;
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* parent = Parent();
  SetTurn(parent ? worldDegrees - parent->Rotation() : worldDegrees);
  // Counts as a change even when SetTurn found the same angle.
  Touch();
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  if (!parent) return _localScale;
  const Vector3 ps = parent->LossyScale();
  return {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
}

}  // namespace Engine
