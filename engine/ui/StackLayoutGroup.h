#pragma once
// Stacks the children in one line, top to bottom (vertical) or left to right (horizontal),
// each at its own (or its layout element's preferred) length along the line. With
// childControl on the other axis, a child is stretched across the group.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class StackLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  // Stretch children across the line (width for a vertical stack, height for a horizontal one).
  bool ChildControlAcross() const { return _controlAcross; }
  void SetChildControlAcross(bool value) { _controlAcross = value; }

  void Arrange(RectTransform& self, Vector2 size) override;
  Vector2 PreferredSize(Vector2 size) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 protected:
  explicit StackLayoutGroup(bool vertical) : _vertical(vertical) {}

 private:
  bool _vertical;
  float _spacing = 0;
  bool _controlAcross = false;
};

class VerticalLayoutGroup : public StackLayoutGroup {
 public:
  VerticalLayoutGroup() : StackLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public StackLayoutGroup {
 public:
  HorizontalLayoutGroup() : StackLayoutGroup(false) {}
};

}  // namespace Engine::UI
