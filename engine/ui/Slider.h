#pragma once
// A value between a minimum and a maximum (0..1 by default) shown by a fill and a handle:
// the fill rectangle spans its area from the start up to the value (or, when the fill is a
// filled image, its fill amount follows the value), the handle sits at the value. Sliders
// show progress in the game, so by default they ignore the pointer and show no tint; a
// template makes one interactable (and tinted) where the player drags it.

#include "engine/runtime/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider();

  float Value() const { return _value; }
  // Clamped to the range (and rounded with whole numbers); raises onValueChanged on a change.
  void SetValue(float value);
  // Sets the value without raising onValueChanged.
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float value);
  float MinValue() const { return _min; }
  float MaxValue() const { return _max; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool value);
  Direction GetDirection() const { return _direction; }
  void SetDirection(Direction d);

  RectTransform* FillRect() const { return _fillRect; }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return _handleRect; }
  void SetHandleRect(RectTransform* rect);

  Event<float> onValueChanged;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnInitializePotentialDrag(const PointerEventData&) override {}

  void Load(const nlohmann::json& fields, TemplateContext& context) override;
  void Awake() override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);

  float _value = 0, _min = 0, _max = 1;
  bool _wholeNumbers = false;
  Direction _direction = Direction::LeftToRight;
  RectTransform* _fillRect = nullptr;
  RectTransform* _handleRect = nullptr;
};

}  // namespace Engine::UI
