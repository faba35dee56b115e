/*
 * Keeps a number inside a range and shows it as a fill amount or as anchors of the fill and
 * handle. Pointer input runs the other way: a screen position becomes a fraction of the parent's
 * rectangle, then a value. Later changes of value, range or rounding pass through Set, which
 * constrains, updates the visuals and only then raises the event; Load writes the fields directly
 * and Awake shows them.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"
#include "engine/ui/WidgetSpace.h"

namespace Engine::UI {

Slider::Slider() {
  // The base class starts interactable and tinted, so both are turned off here. No target graphic
  // exists yet, so the UpdateTint calls behind these setters return at once.
  SetInteractable(false);
  SetTransition(Transition::None);
}

float Slider::Constrain(float value) const {
  value = Mathf::Clamp(value, _min, _max);
  // Halves round away from zero: in the range 0 to 10, 2.5 becomes 3.
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  // Compared after constraining: setting 12 on a slider already at its maximum of 10 raises
  // nothing.
  const bool changed = constrained != _value;
  _value = constrained;
  // Runs even when the value is unchanged, because the range may have moved under it: 5 is halfway
  // in 0 to 10 but a quarter of the way in 0 to 20.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

// An empty range would divide by zero, so it counts as 0.
float Slider::NormalizedValue() const { return _max == _min ? 0.f : (_value - _min) / (_max - _min); }
void Slider::SetNormalizedValue(float value) { SetValue(_min + (_max - _min) * value); }

void Slider::SetRange(float min, float max) {
  // Written as a negated comparison so that a NaN bound is refused as well.
  if (!(min <= max)) throw std::invalid_argument("a slider's minimum must not exceed its maximum");
  _min = min;
  _max = max;
  // Fits the current value into the new range and may raise onValueChanged: 8 becomes 5 when the
  // range shrinks to 0 to 5.
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool value) {
  _wholeNumbers = value;
  SetValue(_value);
}

void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  const int axis = vertical ? 1 : 0;
  auto component = [](Vector2& v, int axis) -> float& { return axis == 0 ? v.x : v.y; };
  if (_fillRect) {
    Image* image = _fillRect->Object().GetComponent<Image>();
    if (image && image->GetType() == Image::Type::Filled) {
      image->SetFillAmount(t);
    } else {
      // The fill covers the whole cross axis and only the value's share of the main one. At t =
      // 0.25 the x anchors are 0 and 0.25 for LeftToRight, 0.75 and 1 for RightToLeft.
      Vector2 lo{0, 0}, hi{1, 1};
      if (reversed)
        component(lo, axis) = 1 - t;
      else
        component(hi, axis) = t;
      if (!(_fillRect->AnchorMin() == lo) || !(_fillRect->AnchorMax() == hi)) _fillRect->SetAnchors(lo, hi);
    }
  }
  if (_handleRect) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Both anchors get the same fraction along the axis, so the handle is pinned to a point: 0.25,
    // or 0.75 when reversed.
    component(lo, axis) = component(hi, axis) = reversed ? 1 - t : t;
    if (!(_handleRect->AnchorMin() == lo) || !(_handleRect->AnchorMax() == hi)) _handleRect->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The area the fill (or the handle) moves in: its parent's rectangle.
  RectTransform* moving = _fillRect ? _fillRect : _handleRect;
  // With nothing to move, or no parent to measure against, the pointer leaves the value alone.
  if (!moving || !moving->Object().Parent()) return;
  RectTransform* area = RectTransform::Of(*moving->Object().Parent());
  if (!area) return;
  Vector2 local;
  if (!ScreenToLocal(area->Object(), screen, local)) return;
  const Engine::Rect r = area->LocalRect();
  const bool vertical = _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
  const bool reversed = _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
  const float length = vertical ? r.height : r.width;
  if (length <= 0) return;
  // Measured from the rectangle's low edge and clamped, so dragging past an end holds that end.
  // With x = -100 and width 200, a pointer at 50 gives 0.75, or 0.25 once reversed.
  float t = Mathf::Clamp01(vertical ? (local.y - r.y) / length : (local.x - r.x) / length);
  if (reversed) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::Load(const nlohmann::json& f, TemplateContext& ctx) {
  Selectable::Load(f, ctx);
  _min = ctx.Float(f, "minValue", _min);
  _max = ctx.Float(f, "maxValue", _max);
  if (!(_min <= _max)) ctx.Fail("maxValue", "must not be below minValue");
  _wholeNumbers = ctx.Bool(f, "wholeNumbers", _wholeNumbers);
  _direction = Fields::ReadEnum(ctx, f, "direction", _direction,
                                {{"LeftToRight", Direction::LeftToRight},
                                 {"RightToLeft", Direction::RightToLeft},
                                 {"BottomToTop", Direction::BottomToTop},
                                 {"TopToBottom", Direction::TopToBottom}});
  _fillRect = Fields::ReadComponent<RectTransform>(ctx, f, "fillRect");
  _handleRect = Fields::ReadComponent<RectTransform>(ctx, f, "handleRect");
  // Read last because Constrain needs the range and the rounding flag loaded above. No event is
  // raised.
  _value = Constrain(ctx.Float(f, "value", _value));
}

void Slider::Awake() {
  Selectable::Awake();
  UpdateVisuals();
}

}  // namespace Engine::UI
