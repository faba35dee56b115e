/*
 * Measures and places children along one line, with the same code serving both directions.
 * PreferredSize sums the lengths along the line and takes the largest across it; Arrange uses that
 * total to align the stack as a whole, then walks the children with a running cursor.
 */
#include "engine/ui/StackLayoutGroup.h"

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Vector2 StackLayoutGroup::PreferredSize(Vector2 size) {
  const Padding& p = GetPadding();
  float along = 0, across = 0;
  int n = 0;
  ForEachLayoutChild([&](RectTransform& child) {
    const Vector2 s = ChildSize(child, size);
    along += _vertical ? s.y : s.x;
    across = std::max(across, _vertical ? s.x : s.y);
    ++n;
  });
  // There is one gap fewer than children; without the test an empty group would subtract a
  // spacing.
  if (n > 1) along += _spacing * static_cast<float>(n - 1);
  return _vertical ? Vector2{p.left + p.right + across, p.top + p.bottom + along}
                   : Vector2{p.left + p.right + along, p.top + p.bottom + across};
}

void StackLayoutGroup::Arrange(RectTransform&, Vector2 size) {
  const Padding& p = GetPadding();
  const Vector2 available{size.x - p.left - p.right, size.y - p.top - p.bottom};
  const Vector2 content = PreferredSize(size) - Vector2{p.left + p.right, p.top + p.bottom};
  const Vector2 align = AlignmentFraction();
  // Leftover room is shared out by the alignment: top padding 10, available 100, content 60 and a
  // fraction of 0.5 start the cursor at 30.
  float cursor = _vertical ? p.top + (available.y - content.y) * align.y : p.left + (available.x - content.x) * align.x;
  ForEachLayoutChild([&](RectTransform& child) {
    Vector2 s = ChildSize(child, size);
    // A stretched child fills the available breadth, so its cross offset below comes down to the
    // padding.
    if (_controlAcross) (_vertical ? s.x : s.y) = _vertical ? available.x : available.y;
    Vector2 offset;
    if (_vertical) {
      offset = {p.left + (available.x - s.x) * align.x, cursor};
      cursor += s.y + _spacing;
    } else {
      offset = {cursor, p.top + (available.y - s.y) * align.y};
      cursor += s.x + _spacing;
    }
    PlaceChild(child, offset, s);
  });
}

void StackLayoutGroup::Load(const nlohmann::json& f, TemplateContext& ctx) {
  LayoutGroup::Load(f, ctx);
  _spacing = ctx.Float(f, "spacing", _spacing);
  _controlAcross = ctx.Bool(f, "childControlAcross", _controlAcross);
}

}  // namespace Engine::UI
