#pragma once
// Lays the children out in a grid of equal cells, row by row (or column by column), with a
// fixed number of columns or rows, or as many as fit.

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size; }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing; }
  Corner StartCorner() const { return _startCorner; }
  void SetStartCorner(Corner c) { _startCorner = c; }
  Axis StartAxis() const { return _startAxis; }
  void SetStartAxis(Axis a) { _startAxis = a; }
  Constraint GetConstraint() const { return _constraint; }
  void SetConstraint(Constraint c, int count = 1);
  int ConstraintCount() const { return _constraintCount; }

  void Arrange(RectTransform& self, Vector2 size) override;
  Vector2 PreferredSize(Vector2 size) override;
  void Load(const nlohmann::json& fields, TemplateContext& context) override;

 private:
  // Columns and rows for `count` children in a rectangle of `size`.
  void Shape(int count, Vector2 size, int& columns, int& rows) const;

  Vector2 _cellSize{100, 100};
  Vector2 _spacing{};
  Corner _startCorner = Corner::UpperLeft;
  Axis _startAxis = Axis::Horizontal;
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engine::UI
