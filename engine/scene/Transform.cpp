#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
Vector2 Rotate(Vector2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::Parent() const {
  SceneObject* p = _owner.Parent();
  return p ? &p->GetTransform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector2 scaled{local.x * _localScale.x, local.y * _localScale.y};
  const Vector2 rotated = Rotate(scaled, _localRotation);
  Vector3 p{rotated.x + _localPosition.x, rotated.y + _localPosition.y, local.z * _localScale.z + _localPosition.z};
  if (const Transform* parent = Parent()) return parent->TransformPoint(p);
  return p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 p = world;
  if (const Transform* parent = Parent()) p = parent->InverseTransformPoint(world);
  const Vector2 d = Rotate(Vector2{p.x - _localPosition.x, p.y - _localPosition.y}, -_localRotation);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
  return {safeDiv(d.x, _localScale.x), safeDiv(d.y, _localScale.y), safeDiv(p.z - _localPosition.z, _localScale.z)};
}

Vector2 Transform::TransformDirection(Vector2 local) const { return Rotate(local, Rotation()); }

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
  _localRotation = parent ? worldDegrees - parent->Rotation() : worldDegrees;
  Touch();
}

Vector3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  if (!parent) return _localScale;
  const Vector3 ps = parent->LossyScale();
  return {ps.x * _localScale.x, ps.y * _localScale.y, ps.z * _localScale.z};
}

}  // namespace Engine
