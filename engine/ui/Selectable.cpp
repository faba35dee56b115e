/*
 * Combines the interactable flag, the pressed flag, the component's enabled state and the canvas
 * groups above into one tint on the target graphic. Setters, pointer handlers and enable callbacks
 * change the state and then call UpdateTint, which works the tint out afresh each time. Load only
 * fills in fields; Awake picks the final target and shows the first tint.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool value) {
  if (_interactable == value) return;
  _interactable = value;
  if (!value) _pressed = false;
  UpdateTint();
}

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Object());
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // UpdateTint touches only the current target, so the outgoing graphic is set back to white here
  // or it would keep its last tint.
  if (_targetGraphic && _targetGraphic != graphic) _targetGraphic->SetTint(Engine::Color::White());
  _targetGraphic = graphic;
  // Counts for null too: Awake then leaves the target empty instead of taking the object's own
  // graphic.
  _targetGiven = true;
  UpdateTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  UpdateTint();
}

void Selectable::SetTransition(Transition t) {
  _transition = t;
  UpdateTint();
}

void Selectable::UpdateTint() {
  if (!_targetGraphic) return;
  // A disabled component leaves its graphic white; disabledColor is for an enabled one that is not
  // interactable.
  if (_transition == Transition::None || !IsActiveAndEnabled()) {
    _targetGraphic->SetTint(Engine::Color::White());
    return;
  }
  const bool interactable = _interactable && CanvasGroup::AllowsInteraction(Object());
  _targetGraphic->SetTint(!interactable ? _colors.disabledColor
                                        : (_pressed ? _colors.pressedColor : _colors.normalColor));
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  _pressed = true;
  UpdateTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  // Cleared without asking IsInteractable, so a widget blocked while held does not stay pressed.
  _pressed = false;
  UpdateTint();
}

void Selectable::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _interactable = ctx.Bool(f, "interactable", _interactable);
  if (f.contains("targetGraphic")) {
    _targetGraphic = Fields::ReadComponent<Graphic>(ctx, f, "targetGraphic");
    _targetGiven = true;
  }
  _transition = Fields::ReadEnum(ctx, f, "transition", _transition,
                                 {{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
  _colors.normalColor = Fields::ReadColor(ctx, f, "normalColor", _colors.normalColor);
  _colors.pressedColor = Fields::ReadColor(ctx, f, "pressedColor", _colors.pressedColor);
  _colors.disabledColor = Fields::ReadColor(ctx, f, "disabledColor", _colors.disabledColor);
}

void Selectable::Awake() {
  // Without a target named, the graphic on the widget's own object shows its state.
  if (!_targetGiven) _targetGraphic = Object().GetComponent<Graphic>();
  UpdateTint();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  _pressed = false;
  UpdateTint();
}

}  // namespace Engine::UI
