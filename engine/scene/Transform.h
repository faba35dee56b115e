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
  // The parent object's transform, null for a root (kept by the scene object as it moves).
  Transform* Parent() const { return _parent; }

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
    SetTurn(degrees);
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
  // Grows on every change of any transform and on every re-parenting: while it stands still,
  // no world position has moved, so a pass may reuse the positions it read earlier in the frame.
  // Scene objects change on the frame loop's thread only.
  static std::uint64_t Generation() { return s_generation; }
  // The scene object moved under `parent` (null: became a root).
  void NoteReparented(Transform* parent) {
    _parent = parent;
    ++s_generation;
  }

  // How many physics bodies are bound to this transform (the physics world counts them): lets
  // the world tell cheaply whether writing one body's pose may move another body's transform.
  int BoundBodies() const { return _boundBodies; }
  void AddBoundBody() { ++_boundBodies; }
  void RemoveBoundBody() { --_boundBodies; }

 private:
  // The sine and cosine of the local rotation and of its opposite, worked out when the rotation
  // changes rather than on every mapping of a point: a parent's turn is applied to each of its
  // children many times a frame.
  struct Turn {
    float cos = 1, sin = 0;
  };
  static Turn TurnOf(float degrees);
  void SetTurn(float degrees);
  void Touch() {
    ++_changes;
    ++s_generation;
  }
  inline static std::uint64_t s_generation = 0;
  SceneObject& _owner;
  // Kept here rather than read through the scene object: a drop's position is read every frame,
  // and the object's parent link lies in another cache line.
  Transform* _parent = nullptr;
  Vector3 _localPosition{};
  Vector3 _localScale{1, 1, 1};
  float _localRotation = 0;
  Turn _turn, _inverseTurn;
  std::uint32_t _changes = 0;
  std::uint16_t _boundBodies = 0;
};

}  // namespace Engine
