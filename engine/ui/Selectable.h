#pragma once
// Base of the widgets a player presses: whether it is interactable, the graphic that shows
// its state, and the tints for normal, pressed and disabled. A selectable whose component is
// disabled, or that is not interactable, or under a canvas group that is not, ignores taps.

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  // How the state shows: tinting the target graphic, or not at all.
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  };

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // Interactable, enabled, active, and allowed by every canvas group above.
  bool IsInteractable() const;

  Graphic* TargetGraphic() const { return _targetGraphic; }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition t);
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void UpdateTint();

 private:
  bool _interactable = true;
  bool _pressed = false;
  Graphic* _targetGraphic = nullptr;
  bool _targetGiven = false;
  ColorBlock _colors;
  Transition _transition = Transition::ColorTint;
};

}  // namespace Engine::UI
