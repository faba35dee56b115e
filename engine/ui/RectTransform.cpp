/*
 * Works out a widget's size and position from its parent's rectangle and keeps the object's
 * Transform in step. _seenLocal remembers the local position last agreed on, and Sync compares it
 * with the present one to decide which side gives way: an outside write alters the anchored
 * position, otherwise the anchors overwrite the Transform. Size and the anchor setters look the
 * parent up through the chain, while SizeIn and Sync take its measures from the caller. A driven
 * rectangle has its size handed to it and skips the sync.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiFields.h"

namespace Engine::UI {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::Of(const SceneObject& object) { return object.GetComponent<RectTransform>(); }

// The old value must be read before the change: reading syncs against the old anchors, so a
// pending direct write to the Transform is taken in first. Setting it again then moves the local
// position to the new reference point.
template <class Fn>
void RectTransform::KeepingAnchoredPosition(Fn change) {
  const Vector2 anchored = AnchoredPosition();
  change();
  SetAnchoredPosition(anchored);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  KeepingAnchoredPosition([&] { _anchorMin = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  KeepingAnchoredPosition([&] { _anchorMax = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  KeepingAnchoredPosition([&] {
    _anchorMin = min;
    _anchorMax = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  KeepingAnchoredPosition([&] { _pivot = v; });
}

Vector2 RectTransform::SizeIn(Vector2 parentSize) const {
  if (_driven) return _drivenSize;
  return Mul(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
}

// Without a parent rectangle both stay zero, so anchors add nothing to the size and the reference
// point is the parent's origin.
void RectTransform::ParentFrame(Vector2& size, Vector2& pivot) const {
  size = {};
  pivot = {};
  SceneObject* parent = Object().Parent();
  if (!parent) return;
  if (RectTransform* p = Of(*parent)) {
    size = p->Size();
    pivot = p->_pivot;
  }
}

Vector2 RectTransform::Size() const {
  if (_driven) return _drivenSize;
  Vector2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  return SizeIn(parentSize);
}

void RectTransform::SetSize(Vector2 size) {
  Vector2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  _sizeDelta = size - Mul(parentSize, _anchorMax - _anchorMin);
}

Engine::Rect RectTransform::LocalRect() const {
  const Vector2 size = Size();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The point at the pivot's fraction of the anchors' span, measured from the parent's pivot: parent
// width 800 with pivot 0.5, anchors 0 and 0.5 and own pivot 0.25 give -400 + 400 * 0.25 = -300.
Vector2 RectTransform::AnchorReference(Vector2 parentSize, Vector2 parentPivot) const {
  const Vector2 parentMin = -Mul(parentPivot, parentSize);
  const Vector2 lo = parentMin + Mul(_anchorMin, parentSize);
  const Vector2 hi = parentMin + Mul(_anchorMax, parentSize);
  return lo + Mul(hi - lo, _pivot);
}

void RectTransform::Sync(Vector2 parentSize, Vector2 parentPivot) {
  if (_driven) return;
  Transform& t = GetTransform();
  const Vector3 local = t.LocalPosition();
  const Vector2 reference = AnchorReference(parentSize, parentPivot);
  // With reference 100 and anchored 20 the local x is 120. A tween writing 150 makes anchored 50;
  // if instead a parent resize moves the reference to 140, anchored stays 20 and 160 is written.
  if (!_seenValid || local.x != _seenLocal.x || local.y != _seenLocal.y) {
    // Written directly (a move tween, a template "position"): the anchored position follows.
    _anchored = Vector2{local.x, local.y} - reference;
    _seenLocal = {local.x, local.y};
  } else {
    const Vector2 want = reference + _anchored;
    if (want.x != local.x || want.y != local.y) t.SetLocalPosition({want.x, want.y, local.z});
    _seenLocal = want;
  }
  _seenValid = true;
}

Vector2 RectTransform::AnchoredPosition() {
  if (!_driven) {
    Vector2 parentSize, parentPivot;
    ParentFrame(parentSize, parentPivot);
    Sync(parentSize, parentPivot);
  }
  return _anchored;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  _anchored = p;
  if (_driven) return;
  Vector2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  _seenValid = true;
  _seenLocal = GetTransform().LocalPosition();  // ours: the sync below writes from the anchors
  Sync(parentSize, parentPivot);
}

void RectTransform::SetDriven(Vector2 size) {
  _driven = true;
  _drivenSize = size;
}

void RectTransform::Place(Vector2 anchorMin, Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta) {
  _anchorMin = anchorMin;
  _anchorMax = anchorMax;
  _anchored = anchoredPosition;
  _sizeDelta = sizeDelta;
  // The local position stays "ours", so the next sync derives it from the new placement.
  _seenValid = true;
  const Vector3 local = GetTransform().LocalPosition();
  _seenLocal = {local.x, local.y};
}

const RectTransform::Parts& RectTransform::GetParts() {
  const auto& components = Object().Components();
  // The starting value of _partsFor matches no real count, so the first call scans. Of several
  // components of one kind the first found is kept.
  if (_partsFor != components.size()) {
    _parts = {};
    for (const auto& c : components) {
      Component* raw = c.get();
      if (!_parts.graphic) _parts.graphic = dynamic_cast<Graphic*>(raw);
      if (!_parts.group) _parts.group = dynamic_cast<CanvasGroup*>(raw);
      if (!_parts.mask) _parts.mask = dynamic_cast<RectMask2D*>(raw);
      if (!_parts.layout) _parts.layout = dynamic_cast<LayoutGroup*>(raw);
      if (!_parts.canvas) _parts.canvas = dynamic_cast<Canvas*>(raw);
    }
    _partsFor = components.size();
  }
  return _parts;
}

void RectTransform::Load(const nlohmann::json& f, TemplateContext& ctx) {
  _anchorMin = Fields::ReadVector2(ctx, f, "anchorMin", _anchorMin);
  _anchorMax = Fields::ReadVector2(ctx, f, "anchorMax", _anchorMax);
  _pivot = Fields::ReadVector2(ctx, f, "pivot", _pivot);
  _sizeDelta = Fields::ReadVector2(ctx, f, "sizeDelta", _sizeDelta);
  // Without this field _seenValid stays as it was, so on a fresh object the first sync derives the
  // anchored position from the Transform.
  if (f.contains("anchoredPosition")) {
    _anchored = Fields::ReadVector2(ctx, f, "anchoredPosition", {});
    // The anchored position wins over a "position" of the object on the first sync.
    _seenValid = true;
    const Vector3 local = GetTransform().LocalPosition();
    _seenLocal = {local.x, local.y};
  }
}

}  // namespace Engine::UI
