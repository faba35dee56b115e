#pragma once
// A circle collider. Template field "radius" (0.5). The radius scales with the larger of
// the transform's x and y scales.

#include "engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vector2 scale, Vector2 offset) const override;
  void LoadShape(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
