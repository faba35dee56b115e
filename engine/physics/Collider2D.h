#pragma once
// A 2D collider: a shape with a tag. On an object with a Rigidbody2D it shapes that body;
// without one it is a static collider at the object's place. Its size follows the
// transform's scale. An inactive object or a disabled collider takes part in nothing.
//
// Template fields: "tag" ("Untagged"), "offset" ([0, 0]), "friction" (0.4),
// "bounciness" (0), and the shape's own fields.

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/physics/BodyOwner.h"
#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace Engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component, public BodyOwner {
 public:
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  Vector2 Offset() const { return _offset; }
  void SetOffset(Vector2 offset);
  float Friction() const { return _friction; }
  void SetFriction(float friction);
  float Bounciness() const { return _bounciness; }
  void SetBounciness(float bounciness);

  // The rigid body this collider shapes; null for a static collider.
  Rigidbody2D* AttachedRigidbody() const { return _rigidbody; }
  // Whether `point` (world) lies inside the collider.
  bool OverlapPoint(Vector2 point) const;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Plumbing for Rigidbody2D.
  void Reattach();
  void ForgetBody();
  void RebuildIfScaled();

 protected:
  // The shape in body coordinates for a transform of this scale.
  virtual std::unique_ptr<b2Shape> MakeShape(Vector2 scale, Vector2 offset) const = 0;
  virtual void LoadShape(const nlohmann::json& fields, TemplateContext& context) = 0;
  // After a shape field changed.
  void Rebuild();
  // [x, y] of a template field; a clear error naming the field otherwise.
  static Vector2 ReadVector2(const nlohmann::json& fields, const std::string& name, Vector2 fallback,
                             TemplateContext& context);

 private:
  void Attach();
  void Detach();
  void CreateFixture();
  void OnScaleChanged() override;
  void OnWorldDestroyed() override;

  std::string _tag = "Untagged";
  Vector2 _offset{};
  float _friction = 0.4f;
  float _bounciness = 0;
  b2Fixture* _fixture = nullptr;
  b2Body* _body = nullptr;
  bool _ownsBody = false;  // a static body of its own
  Vector2 _builtScale{1, 1};
  Rigidbody2D* _rigidbody = nullptr;
  PhysicsWorld* _world = nullptr;
};

}  // namespace Engine
