#pragma once
// A widget that draws: a colour (tinted further by a button's state), and whether taps
// land on it. Taps land on the topmost raycast target under the pointer whatever its alpha,
// so a transparent full-screen image blocks everything beneath it.

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class RenderContext;
}

namespace Engine::UI {

class RectTransform;
struct WidgetNode;

class Graphic : public Component {
 public:
  const Engine::Color& GetColor() const { return _color; }
  void SetColor(const Engine::Color& color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool value) { _raycastTarget = value; }

  // The multiplier a selectable's state puts on the colour (pressed, disabled).
  const Engine::Color& Tint() const { return _tint; }
  void SetTint(const Engine::Color& tint) { _tint = tint; }
  // Colour as drawn under a canvas-group alpha; components above 1 count as 1.
  Engine::Color DrawColor(float groupAlpha) const;

  RectTransform& GetRectTransform();

  // Draws the widget; `node` places it on screen.
  virtual void Paint(RenderContext& ctx, const WidgetNode& node) = 0;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;

 private:
  Engine::Color _color = Engine::Color::White();
  Engine::Color _tint = Engine::Color::White();
  bool _raycastTarget = true;
  RectTransform* _rect = nullptr;
};

}  // namespace Engine::UI
