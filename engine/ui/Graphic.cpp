/*
 * Gives drawing widgets their final colour, their common template fields and a cached rect
 * transform.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

Engine::Color Graphic::DrawColor(float groupAlpha) const {
  // Multiplied before clamping, so a component of 0.5 under a tint of 1.5 gives 0.75.
  const Engine::Color c = _color * _tint;
  return {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b),
          Mathf::Clamp01(c.a) * Mathf::Clamp01(groupAlpha)};
}

RectTransform& Graphic::GetRectTransform() {
  if (!_rect) {
    _rect = RectTransform::Of(Object());
    // An object without a rect transform is given one, and Awake makes that happen early.
    if (!_rect) _rect = Object().AddComponent<RectTransform>();
  }
  return *_rect;
}

void Graphic::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _color = Fields::ReadColor(ctx, f, "color", _color);
  _raycastTarget = ctx.Bool(f, "raycastTarget", _raycastTarget);
}

void Graphic::Awake() { GetRectTransform(); }

}  // namespace Engine::UI
