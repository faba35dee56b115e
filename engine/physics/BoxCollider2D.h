#pragma once
// An axis-aligned (in the object's frame) box collider. Template field "size" ([1, 1]).

#include "engine/physics/Collider2D.h"

namespace Engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size);

 protected:
  std::unique_ptr<b2Shape> MakeShape(Vector2 scale, Vector2 offset) const override;
  void LoadShape(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  Vector2 _size{1, 1};
};

}  // namespace Engine
