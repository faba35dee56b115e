#pragma once
// Position, z rotation (degrees) and scale of a scene object, relative to its parent.
// World values compose the parent chain: rotation about z only, scale per axis.

#include <cstdint>

#include "engine/runtime/Math.h"

namespace Engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& Object() const { return _owner; }
  Transform* Parent() const;

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 p) {
    _localPosition = p;
    Touch();
  }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 s) {
    _localScale = s;
    Touch();
  }
  // Z rotation in degrees.
  float LocalRotation() const { return _localRotation; }
  void SetLocalRotation(float degrees) {
    _localRotation = degrees;
    Touch();
  }

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  // Product of the scales up the chain.
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector2 TransformDirection(Vector2 local) const;

  // Grows on every change of this transform (not of its parents): lets a body or a
  // renderer notice that somebody moved the object.
  std::uint32_t ChangeCount() const { return _changes; }

 private:
  void Touch() { ++_changes; }
  SceneObject& _owner;
  Vector3 _localPosition{};
  Vector3 _localScale{1, 1, 1};
  float _localRotation = 0;
  std::uint32_t _changes = 0;
};

}  // namespace Engine
