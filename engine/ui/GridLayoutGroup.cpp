/*
 * Places children in equal cells. Shape turns the child count and the available size into columns
 * and rows, and both PreferredSize and Arrange use it, so measuring and placing agree for the same
 * size. Arrange then aligns the whole block inside the padding and maps each child's index to a
 * cell. Offsets run right and down from the upper left corner.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

namespace {
// Rounds up, so 7 children in lines of 3 need 3 lines; a divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
int FitCount(float available, float cell, float spacing) {
  // Large negative spacing could make the step zero or negative, which cannot be divided by.
  if (cell + spacing <= 0) return 1;
  // n cells have n - 1 gaps, so one extra spacing makes the division fit: 320 available with cells
  // of 100 and gaps of 10 is 330 / 110 = 3. The small addition keeps rounding error from losing a
  // cell that just fits, and one cell is used even when none fits.
  return std::max(1, static_cast<int>(std::floor((available + spacing + 1e-3f) / (cell + spacing))));
}
}  // namespace

void GridLayoutGroup::SetConstraint(Constraint c, int count) {
  if (c != Constraint::Flexible && count < 1) throw std::invalid_argument("a grid constraint count must be at least 1");
  _constraint = c;
  _constraintCount = count;
}

void GridLayoutGroup::Shape(int count, Vector2 size, int& columns, int& rows) const {
  const Padding& p = GetPadding();
  const float width = size.x - p.left - p.right, height = size.y - p.top - p.bottom;
  columns = rows = 0;
  if (count == 0) return;
  switch (_constraint) {
    case Constraint::FixedColumnCount:
      // Capped at the child count, so two children under a limit of five form a block two columns
      // wide and are aligned as such.
      columns = std::min(_constraintCount, count);
      rows = CeilDiv(count, _constraintCount);
      break;
    case Constraint::FixedRowCount:
      rows = std::min(_constraintCount, count);
      columns = CeilDiv(count, _constraintCount);
      break;
    case Constraint::Flexible:
      // The start axis takes as many cells as fit; the other axis grows as needed and may exceed
      // the rectangle.
      if (_startAxis == Axis::Horizontal) {
        columns = std::min(count, FitCount(width, _cellSize.x, _spacing.x));
        rows = CeilDiv(count, columns);
      } else {
        rows = std::min(count, FitCount(height, _cellSize.y, _spacing.y));
        columns = CeilDiv(count, rows);
      }
      break;
  }
}

Vector2 GridLayoutGroup::PreferredSize(Vector2 size) {
  int columns = 0, rows = 0;
  Shape(CountLayoutChildren(), size, columns, rows);
  const Padding& p = GetPadding();
  // Three cells of 100 with gaps of 10 span 320; zero cells must give 0, not a negative gap.
  auto span = [](int n, float cell, float spacing) { return n <= 0 ? 0.f : n * cell + (n - 1) * spacing; };
  return {p.left + p.right + span(columns, _cellSize.x, _spacing.x),
          p.top + p.bottom + span(rows, _cellSize.y, _spacing.y)};
}

void GridLayoutGroup::Arrange(RectTransform&, Vector2 size) {
  const int count = CountLayoutChildren();
  // Without children Shape gives zero columns and rows, which the index arithmetic below would
  // divide by.
  if (count == 0) return;
  int columns = 0, rows = 0;
  Shape(count, size, columns, rows);
  const Padding& p = GetPadding();
  const Vector2 available{size.x - p.left - p.right, size.y - p.top - p.bottom};
  const Vector2 block{columns * _cellSize.x + (columns - 1) * _spacing.x, rows * _cellSize.y + (rows - 1) * _spacing.y};
  const Vector2 align = AlignmentFraction();
  // Alignment shares out the space left over: 400 available, a block of 320 and a fraction of 0.5
  // shift it by 40. A block that is too large makes this negative and spills out on the aligned
  // side's opposite, or on both sides when centred.
  const Vector2 origin{p.left + (available.x - block.x) * align.x, p.top + (available.y - block.y) * align.y};
  const bool fromRight = _startCorner == Corner::UpperRight || _startCorner == Corner::LowerRight;
  const bool fromBottom = _startCorner == Corner::LowerLeft || _startCorner == Corner::LowerRight;
  // Children go along the start axis first: with fixed rows and a horizontal start, a row
  // holds as many cells as there are columns.
  int i = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    // In a 3 x 3 grid, child 5 goes to column 2, row 1 with a horizontal start, and to column 1,
    // row 2 with a vertical one.
    int column = _startAxis == Axis::Horizontal ? i % columns : i / rows;
    int row = _startAxis == Axis::Horizontal ? i / columns : i % rows;
    // Mirroring the finished index keeps the filling order, so an incomplete last row gathers at
    // the right when starting there.
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    PlaceChild(child, {origin.x + column * (_cellSize.x + _spacing.x), origin.y + row * (_cellSize.y + _spacing.y)},
               _cellSize);
    ++i;
  });
}

void GridLayoutGroup::Load(const nlohmann::json& f, TemplateContext& ctx) {
  LayoutGroup::Load(f, ctx);
  _cellSize = Fields::ReadVector2(ctx, f, "cellSize", _cellSize);
  _spacing = Fields::ReadVector2(ctx, f, "spacing", _spacing);
  _startCorner = Fields::ReadEnum(ctx, f, "startCorner", _startCorner,
                                  {{"UpperLeft", Corner::UpperLeft},
                                   {"UpperRight", Corner::UpperRight},
                                   {"LowerLeft", Corner::LowerLeft},
                                   {"LowerRight", Corner::LowerRight}});
  _startAxis = Fields::ReadEnum(ctx, f, "startAxis", _startAxis,
                                {{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
  _constraint = Fields::ReadEnum(ctx, f, "constraint", _constraint,
                                 {{"Flexible", Constraint::Flexible},
                                  {"FixedColumnCount", Constraint::FixedColumnCount},
                                  {"FixedRowCount", Constraint::FixedRowCount}});
  _constraintCount = ctx.Int(f, "constraintCount", _constraintCount);
  // Checked after both fields are read, because the count matters just for the fixed constraints.
  if (_constraint != Constraint::Flexible && _constraintCount < 1) ctx.Fail("constraintCount", "must be at least 1");
}

}  // namespace Engine::UI
