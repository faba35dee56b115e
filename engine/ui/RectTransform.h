#pragma once
// The rectangle of a screen widget: anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own), the pivot's offset from the anchors (anchored position) and the
// size beyond the anchors' span (size delta).
//
// It rides on the object's Transform: the local position is kept equal to the anchor point
// plus the anchored position, so scale, rotation and local-move tweens act on widgets as on
// any object. Writing the Transform's local position directly moves the anchored position
// with it; re-parenting without keeping the world position keeps the anchored position, so a
// copied screen lands where its anchors say under the canvas.

#include <cstdint>

#include "engine/runtime/Math.h"
#include "engine/scene/Component.h"
#include "engine/render/RenderTypes.h"

namespace Engine::UI {

class Graphic;
class CanvasGroup;
class RectMask2D;
class LayoutGroup;
class Canvas;

class RectTransform : public Component {
 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 v);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 v);
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 v) { _sizeDelta = v; }

  // The pivot's offset from the anchor point, in the parent's units.
  Vector2 AnchoredPosition();
  void SetAnchoredPosition(Vector2 p);

  // Width and height: the anchors' span of the parent's size plus the size delta.
  Vector2 Size() const;
  // Sets the size delta so that Size() becomes `size` under the current anchors.
  void SetSize(Vector2 size);
  // The rectangle in the object's own local space (the pivot is the origin).
  Engine::Rect LocalRect() const;

  void Load(const nlohmann::json& fields, TemplateContext& context) override;

  // --- engine side: the widget tree walk -----------------------------------------------
  Vector2 SizeIn(Vector2 parentSize) const;
  // Brings the Transform's local position and the anchored position into agreement for a
  // parent rectangle of this size and pivot (see the header comment for who wins).
  void Sync(Vector2 parentSize, Vector2 parentPivot);
  // Canvas roots: the canvas decides the size and the Transform.
  void SetDriven(Vector2 size);
  bool IsDriven() const { return _driven; }
  // Layout groups place children without touching their Transform; the walk syncs it next.
  void Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta);

  // The UI components of this object, found once and again only when components are added.
  struct Parts {
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    RectMask2D* mask = nullptr;
    LayoutGroup* layout = nullptr;
    Canvas* canvas = nullptr;
  };
  const Parts& GetParts();

  // The parent's rectangle, found through the parent chain (API calls, not the walk).
  static RectTransform* Of(const SceneObject& object);

 private:
  Vector2 AnchorReference(Vector2 parentSize, Vector2 parentPivot) const;
  // Parent size and pivot through the chain; zero when the parent has no rectangle.
  void ParentFrame(Vector2& size, Vector2& pivot) const;
  // Keeps the anchored position through a change of anchors or pivot.
  template <class Fn>
  void KeepingAnchoredPosition(Fn change);

  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vector2 _anchored{}, _sizeDelta{100, 100};
  // The local position last written or seen: a different one means somebody wrote it.
  Vector2 _seenLocal{};
  bool _seenValid = false;
  bool _driven = false;
  Vector2 _drivenSize{};
  Parts _parts;
  std::size_t _partsFor = static_cast<std::size_t>(-1);
};

}  // namespace Engine::UI
