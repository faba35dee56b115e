#pragma once
// Base of everything drawn in the world by the cameras. World renderers are drawn, for each
// camera, in increasing `sortingOrder`, then farther first (larger world z: the camera looks
// along +z), then in hierarchy order (depth first through the scene tree, persistent objects
// first). Only renderers that are enabled on active objects draw.

#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class RenderContext;
class Transform;

class Renderer : public Component {
 public:
  int sortingOrder = 0;

  // Draws with the camera's projection: vertices go through Camera::WorldToTarget and are
  // handed to the context in target pixels (identity transform).
  virtual void Render(RenderContext& context, const Camera& camera) = 0;
  // True when Render would draw nothing this frame whatever the camera (a particle system with
  // no particles, a sprite the liquid renderer draws): the render system leaves it out of the
  // frame's sorted list.
  virtual bool DrawsNothing() const { return false; }
  // Depth used for sorting; the object's world z by default.
  virtual float SortDepth() const;

  Renderer* AsRenderer() final { return this; }

  // "sortingOrder" and "enabled".
  void Load(const nlohmann::json& fields, TemplateContext& context) override;
};

// The object's world matrix in the xy plane (positions, z rotations and scales composed).
Affine2 WorldMatrix(const Transform& transform);

}  // namespace Engine
